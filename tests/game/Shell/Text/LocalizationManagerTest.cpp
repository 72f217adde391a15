/*
 * Checks how the text table is built for a device language: English is loaded first and the
 * language's own file is laid over it. The fixture writes three small files into the world's data
 * folder and points ShellResources there. Start then sets the language and creates the manager,
 * which loads its files as the scene starts, so roots and language must be in place before it.
 * Tests read texts through GetLocalizedValue and tell how many files were loaded from the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/ShellResources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

using engine::SystemLanguage;

namespace {

// A resource folder of small language files, so each case shows which file a text came from.
class LocalizationTest : public ::testing::Test {
 protected:
  engine::TestWorld world{GameWorldOptions()};
  // Built from the world's data folder, so it has to stay declared after the world.
  std::filesystem::path dir = std::filesystem::path(world.DataDir()) / "resources";

  // The expected sizes rest on these files: English has four keys, French repeats two of them and
  // Chinese one.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ShellResources::SetRoots({dir.string()});
    Write("localizedText_en",
          R"({"items": [{"key": "hello", "value": "Hello"}, {"key": "only_en", "value": "English only"},
                        {"key": "yes", "value": "Yes"}, {"key": "no", "value": "No"}]})");
    Write("localizedText_fr", R"({"items": [{"key": "hello", "value": "Bonjour"}, {"key": "yes", "value": "Oui"}]})");
    Write("localizedText_ch", R"({"items": [{"key": "hello", "value": "你好"}]})");
  }

  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / (name + ".json")) << text; }
  void Remove(const std::string& name) { std::filesystem::remove(dir / (name + ".json")); }

  // Sets the device language first, because the manager picks its file while the scene is being
  // built. Tests that restart the world call this again for a new manager.
  LocalizationManager* Start(SystemLanguage language) {
    EXPECT_TRUE(engine::Application::SetSystemLanguage(engine::Application::LanguageCode(language)));
    LocalizationManager* manager = nullptr;
    world.StartWithScene("Home", [&] {
      manager = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    });
    return manager;
  }

  // One such line is logged for a file that was read: 1 means English alone, 2 means a language
  // file on top of it.
  int LoadedFiles() { return world.Logs().CountContaining("Data loaded, dictionary contains: "); }
};

struct LanguageCase {
  SystemLanguage language;
  const char* hello;
  int filesLoaded;
};

TEST_F(LocalizationTest, DeviceLanguagePicksTheFileLaidOverEnglish) {
  const LanguageCase cases[] = {
      {SystemLanguage::ChineseTraditional, "你好", 2}, {SystemLanguage::ChineseSimplified, "你好", 2},
      {SystemLanguage::French, "Bonjour", 2},          {SystemLanguage::Russian, "Hello", 1},
      {SystemLanguage::English, "Hello", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Application::LanguageCode(c.language));
    world.Restart();
    ShellResources::SetRoots({dir.string()});
    // LoadedFiles counts over the whole log, so lines from before this case must go.
    world.Logs().Clear();
    auto* manager = Start(c.language);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(LocalizationManager::instance.get(), manager);
    EXPECT_EQ(manager->GetLocalizedValue("hello"), c.hello);
    EXPECT_EQ(LoadedFiles(), c.filesLoaded);
    // A language without a file must not try to open one: Russian loads English alone and logs no
    // missing file.
    EXPECT_EQ(world.Logs().Count("Cannot find file!"), 0);
  }
}

TEST_F(LocalizationTest, KeyMissingFromTheLanguageKeepsItsEnglishText) {
  auto* manager = Start(SystemLanguage::French);
  EXPECT_EQ(manager->GetLocalizedValue("only_en"), "English only");
  EXPECT_EQ(manager->GetLocalizedValue("yes"), "Oui");
  EXPECT_EQ(manager->GetLocalizedValue("nowhere"), "Localized text not found");
  // English gives 4 entries. French then replaces "hello" and "yes" without adding a key, so the
  // second line also says 4.
  EXPECT_EQ(world.Logs().Count("Data loaded, dictionary contains: 4 entries"), 2);
}

TEST_F(LocalizationTest, MissingFilesLogAndLeaveTheTableAsItWas) {
  // German has no file here: English stays.
  auto* manager = Start(SystemLanguage::German);
  // German does have a file name, localizedText_de, but the fixture writes no such file, so the
  // attempt is logged once.
  EXPECT_EQ(world.Logs().Count("Cannot find file!"), 1);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Cannot find file!"));
  EXPECT_EQ(manager->GetLocalizedValue("hello"), "Hello");
  EXPECT_EQ(manager->localizedText.size(), 4u);

  // No English file: only the language's texts.
  world.Restart();
  ShellResources::SetRoots({dir.string()});
  Remove("localizedText_en");
  manager = Start(SystemLanguage::French);
  // The missing file is now the English one. French is still loaded, but a key it lacks has
  // nothing to fall back on.
  EXPECT_EQ(world.Logs().Count("Cannot find file!"), 1);
  EXPECT_EQ(manager->GetLocalizedValue("hello"), "Bonjour");
  EXPECT_EQ(manager->GetLocalizedValue("only_en"), "Localized text not found");
}

TEST_F(LocalizationTest, UnreadableLanguageFileKeepsTheTextsLoadedBeforeIt) {
  const char* broken[] = {
      R"({"items": [{"key": "hello", "value": "Bonj)",                                   // cut short
      R"({"items": [{"key": "hello", "value": "Salut"}, {"key": "yes", "value": 1}]})",  // wrong type
      R"({"items": {"key": "hello"}})",                                                  // not an array
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    world.Restart();
    ShellResources::SetRoots({dir.string()});
    Write("localizedText_fr", text);
    world.Logs().Clear();
    auto* manager = Start(SystemLanguage::French);
    // The second broken text is the sharpest case: its first item, "Salut", is well formed and
    // only the later one is wrong. "Hello" must still stand, so no item may enter the table before
    // the whole file has been read.
    EXPECT_EQ(manager->GetLocalizedValue("hello"), "Hello");
    EXPECT_EQ(manager->GetLocalizedValue("yes"), "Yes");
    EXPECT_EQ(manager->localizedText.size(), 4u);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "localizedText_fr"));
    // The one file counted is English; the broken one must not log a load.
    EXPECT_EQ(LoadedFiles(), 1);
  }
}

TEST_F(LocalizationTest, LaterItemOfOneFileWinsAndLoadingAddsNewKeys) {
  Write("localizedText_sv", R"({"items": [{"key": "hello", "value": "Hej"}, {"key": "hello", "value": "Hejsan"},
                                          {"key": "extra", "value": "Extra"}]})");
  auto* manager = Start(SystemLanguage::Swedish);
  EXPECT_EQ(manager->GetLocalizedValue("hello"), "Hejsan");
  EXPECT_EQ(manager->GetLocalizedValue("extra"), "Extra");
  // Four English entries, "hello" overwritten twice by the same file, and the new "extra" make 5.
  EXPECT_EQ(world.Logs().Count("Data loaded, dictionary contains: 5 entries"), 1);
}

TEST_F(LocalizationTest, ALaterCopyDestroysItselfAndKeepsTheFirstTable) {
  auto* first = Start(SystemLanguage::French);
  world.Logs().Clear();
  auto* copyObject = engine::GameObject::Create("Copy");
  // The reference turns false once its object is destroyed; the raw pointer could not tell.
  engine::Ref<engine::GameObject> copy = copyObject;
  copyObject->AddComponent<LocalizationManager>();
  world.Step(2);
  EXPECT_FALSE(copy);
  EXPECT_EQ(LocalizationManager::instance.get(), first);
  // The copy must give way before it reads a file, or the log cleared above would hold a load
  // line.
  EXPECT_EQ(LoadedFiles(), 0);
  EXPECT_EQ(first->GetLocalizedValue("hello"), "Bonjour");
}

// The suffixes do not all follow the ISO codes (ch, du, jp and po differ), so they are spelled out
// rather than derived from the language. The three Chinese settings share one file.
TEST(LocalizationFiles, LanguageTableNamesTheGamesFiles) {
  const std::pair<SystemLanguage, const char*> table[] = {
      {SystemLanguage::Chinese, "localizedText_ch"},
      {SystemLanguage::ChineseSimplified, "localizedText_ch"},
      {SystemLanguage::ChineseTraditional, "localizedText_ch"},
      {SystemLanguage::Dutch, "localizedText_du"},
      {SystemLanguage::French, "localizedText_fr"},
      {SystemLanguage::German, "localizedText_de"},
      {SystemLanguage::Hebrew, "localizedText_he"},
      {SystemLanguage::Italian, "localizedText_it"},
      {SystemLanguage::Japanese, "localizedText_jp"},
      {SystemLanguage::Korean, "localizedText_ko"},
      {SystemLanguage::Portuguese, "localizedText_po"},
      {SystemLanguage::Spanish, "localizedText_es"},
      {SystemLanguage::Swedish, "localizedText_sv"},
      {SystemLanguage::English, ""},
      {SystemLanguage::Russian, ""},
      {SystemLanguage::Arabic, ""},
      {SystemLanguage::Unknown, ""},
  };
  for (auto& [language, file] : table) EXPECT_EQ(LocalizationManager::LanguageFileFor(language), file);
}

}  // namespace
