/*
 * Checks the game's language files against each other and against the generated pictures. Load
 * turns one file into a key table, and the English table is then the reference that the other
 * languages must match key for key, in both directions. The second test follows each language's
 * btRate text to a picture that must be both listed in the art manifest and present on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Text/LocalizationData.h"
#include "Scripts/Shell/ShellResources.h"
#include "engine/device/Json.h"
#include "game/GameWorld.h"

namespace {

// A code is the suffix of a localizedText_ file and of a btRate_ picture. English is in the list
// too, so comparing it with itself catches its empty texts.
const char* const kCodes[] = {"en", "ch", "du", "fr", "de", "he", "it", "jp", "ko", "po", "es", "sv"};

// Keys the game's code looks up by name; the rest serve the texts laid out on screens.
const char* const kCodeKeys[] = {"android_dialog_title",
                                 "android_dialog_message",
                                 "yes",
                                 "no",
                                 "btRate",
                                 "play_now",
                                 "get_free",
                                 "Popular",
                                 "Free",
                                 "New"};

// gtest's ASSERT macros need a void function, so a missing file is noted and returned as an empty
// table, which then also shows up as missing keys.
std::map<std::string, std::string> Load(const std::string& code) {
  auto text = ShellResources::LoadText("localizedText_" + code);
  EXPECT_TRUE(text) << code;
  if (!text) return {};
  auto data = engine::Json::FromJson<LocalizationData>(*text);
  EXPECT_TRUE(data) << code << ": " << data.error;
  std::map<std::string, std::string> table;
  for (auto& item : data.value.items) {
    // emplace keeps the first value and reports false for a key already present, which is how a
    // repeated key is found.
    EXPECT_TRUE(table.emplace(item.key, item.value).second) << code << " repeats " << item.key;
  }
  return table;
}

// The game's own files, read through its resource folders.
class LanguageFiles : public ::testing::Test {
 protected:
  engine::TestWorld world{GameWorldOptions()};
};

// Counts "{0}" alone: "{0} or {0}" gives 2 and "{1}" gives 0.
int Placeholders(const std::string& text) {
  int n = 0;
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + 1)) ++n;
  return n;
}

TEST_F(LanguageFiles, EveryLanguageHoldsEveryKeyWithAText) {
  auto english = Load("en");
  for (const char* key : kCodeKeys) EXPECT_TRUE(english.count(key)) << "English lacks " << key;
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    auto table = Load(code);
    for (auto& [key, value] : english) {
      auto it = table.find(key);
      if (it == table.end()) {
        // Goes on to the next key so that one run lists all missing keys; the iterator must not be
        // read here.
        ADD_FAILURE() << "missing key " << key;
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << key;
      // A format keeps its placeholder in every language.
      EXPECT_EQ(Placeholders(it->second), Placeholders(value)) << key << ": " << it->second;
    }
    for (auto& [key, value] : table) EXPECT_TRUE(english.count(key)) << "key only in this language: " << key;
  }
}

TEST_F(LanguageFiles, EveryRateButtonPictureIsGenerated) {
  const auto roots = GameBuild::AppFacts().resourceRoots;  // Assets/Resources, then the generated art
  ASSERT_EQ(roots.size(), 2u);
  std::ifstream in(std::filesystem::path(roots[0]) / ".." / "Art" / "manifest.json");
  ASSERT_TRUE(in);
  auto manifest = nlohmann::json::parse(in);
  std::set<std::string> listed;
  for (auto& sprite : manifest["sprites"]) listed.insert(sprite["path"].get<std::string>());
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    // For a missing key, operator[] yields an empty string, so the comparison below fails instead
    // of the test crashing.
    std::string picture = Load(code)["btRate"];
    EXPECT_EQ(picture, std::string("btRate_") + code);
    EXPECT_TRUE(listed.count("CommonArt/" + picture));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(roots[1]) / "CommonArt" / (picture + ".png")));
  }
}

}  // namespace
