/*
 * Checks the static Application facts: product data handed over through the world's options, and
 * the system language set from text. The language is static too, so each case sets a known one
 * before trying its own.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

TEST(ApplicationTest, TheAppsFactsComeFromInstallWithTheWorldsDataFolder) {
  engine::TestWorld::Options options;
  options.app = {
      .productName = "Sample", .identifier = "org.example.sample", .version = "2.1", .dataFolder = "/nowhere"};
  engine::TestWorld world(options);
  EXPECT_EQ(Application::productName(), "Sample");
  EXPECT_EQ(Application::identifier(), "org.example.sample");
  EXPECT_EQ(Application::version(), "2.1");
  EXPECT_EQ(Application::persistentDataPath(), world.DataDir());
}

TEST(ApplicationTest, SystemLanguageReadsIsoCodesWithOrWithoutARegionAndNames) {
  engine::TestWorld world;
  // Letter case and the choice of - or _ make no difference; the region adds nothing for pt-BR but
  // picks the script for Chinese.
  const std::pair<const char*, SystemLanguage> known[] = {
      {"fr", SystemLanguage::French},
      {"pt-BR", SystemLanguage::Portuguese},
      {"JA", SystemLanguage::Japanese},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh-TW", SystemLanguage::ChineseTraditional},
      {"iw", SystemLanguage::Hebrew},
      {"nl", SystemLanguage::Dutch},
      {"Swedish", SystemLanguage::Swedish},
  };
  for (const auto& [text, language] : known) {
    SCOPED_TRACE(text);
    // English is not an expected result in the table, so a call that returned true without
    // changing anything would fail.
    ASSERT_TRUE(Application::SetSystemLanguage("en"));
    EXPECT_TRUE(Application::SetSystemLanguage(text));
    EXPECT_EQ(Application::systemLanguage(), language);
  }
  // Not ISO codes: a game that names its languages otherwise maps them before.
  for (const char* text : {"jp", "ch", "du", "po", "xx", ""}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(Application::SetSystemLanguage("de"));
    // Opened after the reset and anew for each text, so the warning must come from the refused
    // call.
    engine::LogCapture logs;
    EXPECT_FALSE(Application::SetSystemLanguage(text));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German) << "the language stays as it was";
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Unknown language"));
  }
}

}  // namespace
