/*
 * Checks the two ways a label gets its text: looked up by its key, or by filling the numbered
 * placeholders of the laid-out text with looked-up words. The first test builds a manager and
 * several labels in one scene and compares them after a frame. The second passes two
 * single-language tables to Localize in turn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Text/LocalizedText.h"
#include "Scripts/Shell/ShellResources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/GameWorld.h"

namespace {

// When replaceKeys holds anything, the laid-out text is the format and the key is not used: the
// fourth case has the key "play" as well, yet shows "[Oui] or [Non]?".
struct TextCase {
  const char* key;
  std::vector<std::string> replaceKeys;
  const char* laidOut;
  const char* shown;
};

TEST(LocalizedTextTest, FirstFrameSetsTheTextFromItsKeyOrFillsTheLaidOutFormat) {
  engine::TestWorld world{GameWorldOptions()};
  auto dir = std::filesystem::path(world.DataDir()) / "resources";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "localizedText_en.json")
      << R"({"items": [{"key": "yes", "value": "Yes"}, {"key": "no", "value": "No"}, {"key": "play", "value": "Play"}]})";
  // French leaves out "play", so the first case has to show the English "Play".
  std::ofstream(dir / "localizedText_fr.json")
      << R"({"items": [{"key": "yes", "value": "Oui"}, {"key": "no", "value": "Non"}]})";
  ShellResources::SetRoots({dir.string()});
  // Set before the scene starts, since the manager picks its language file while it is being
  // created.
  engine::Application::SetSystemLanguage("fr");

  const TextCase cases[] = {
      {"play", {}, "laid out", "Play"},
      {"yes", {}, "", "Oui"},
      {"missing", {}, "x", "Localized text not found"},
      {"play", {"yes", "no"}, "[{0}] or [{1}]?", "[Oui] or [Non]?"},
      {"", {"no"}, "{0} {1} {{0}}", "Non {1} {0}"},
  };
  std::vector<engine::Text*> texts;
  world.StartWithScene("Home", [&] {
    engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    for (const auto& c : cases) {
      auto* object = engine::GameObject::Create("Label");
      auto* text = object->AddComponent<engine::Text>();
      text->text = c.laidOut;
      auto* localized = object->AddComponent<LocalizedText>();
      // The keys are filled in after AddComponent, so the label can read them only later; that is
      // why a frame is stepped before comparing.
      localized->key = c.key;
      localized->replaceKeys = c.replaceKeys;
      texts.push_back(text);
    }
  });
  world.Step();
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text, cases[i].shown) << cases[i].laidOut;
}

// A text shown in one language and then in another (as the layout checks do) fills the format it
// was laid out with each time, not the text of the language before.
TEST(LocalizedTextTest, LocalizingAgainFillsTheLaidOutFormatAfresh) {
  engine::TestWorld world{GameWorldOptions()};
  auto dir = std::filesystem::path(world.DataDir()) / "resources";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "localizedText_en.json") << R"({"items": [{"key": "yes", "value": "Yes"}]})";
  std::ofstream(dir / "localizedText_fr.json") << R"({"items": [{"key": "yes", "value": "Oui"}]})";
  ShellResources::SetRoots({dir.string()});
  // Loads one named file into a manager of its own on a template object. The two tables can so
  // exist side by side, whereas a second manager in the scene would destroy itself.
  auto table = [](const char* file) {
    auto* manager = engine::GameObject::CreateTemplate(file)->AddComponent<LocalizationManager>();
    manager->LoadLocalizedText(file);
    return manager;
  };
  LocalizationManager* english = table("localizedText_en");
  LocalizationManager* french = table("localizedText_fr");

  engine::Text* text = nullptr;
  LocalizedText* localized = nullptr;
  world.StartWithScene("Home", [&] {
    auto* object = engine::GameObject::Create("Label");
    text = object->AddComponent<engine::Text>();
    text->text = "[{0}]";
    localized = object->AddComponent<LocalizedText>();
    localized->replaceKeys = {"yes"};
  });
  localized->Localize(*english);
  EXPECT_EQ(text->text, "[Yes]");
  // Had the first call made its result the new format, "[Yes]" would hold no placeholder and would
  // stay.
  localized->Localize(*french);
  EXPECT_EQ(text->text, "[Oui]");
}

}  // namespace
