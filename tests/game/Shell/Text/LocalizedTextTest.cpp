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
  std::ofstream(dir / "localizedText_fr.json")
      << R"({"items": [{"key": "yes", "value": "Oui"}, {"key": "no", "value": "Non"}]})";
  ShellResources::SetRoots({dir.string()});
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
      localized->key = c.key;
      localized->replaceKeys = c.replaceKeys;
      texts.push_back(text);
    }
  });
  world.Step();
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text, cases[i].shown) << cases[i].laidOut;
}

}  // namespace
