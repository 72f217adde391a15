/*
 * Checks that the clip table, the sound-event table and the language file each report a missing
 * asset and a wrongly shaped one in their own words, giving zero entries both times. Each loader
 * is wrapped as a function from a path to an entry count, so one loop can drive three unrelated
 * types. A case runs in its own world with a single resource folder: the name "absent" leads to
 * the missing path and "broken" to the unreadable one.
 */
#include "Scripts/Shell/ShellResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Scripts/Shell/Audio/Name_Audio.h"
#include "Scripts/Shell/Audio/Name_AudioEvent.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

namespace {

// The error line of one table for a missing asset, and for one that is not its record.
struct TableCase {
  const char* name;
  std::function<size_t(const std::string& path)> load;  // the entries read
  std::string missing;
  std::string unreadable;
};

// Returns the text of Error entries in log order. The exact comparisons below thus fail on an
// extra error line but let warnings pass.
std::vector<std::string> Errors(engine::TestWorld& world) {
  std::vector<std::string> lines;
  for (const auto& e : world.Logs().Entries())
    if (e.level == engine::LogLevel::Error) lines.push_back(e.text);
  return lines;
}

TEST(ShellResources, EachTableLogsItsOwnLineForAMissingOrUnreadableAsset) {
  const TableCase cases[] = {
      {"clip table", [](const std::string& p) { return Name_Audio::FromResource(p).size(); },
       "[Sound] No clip table at absent",
       "[Sound] Clip table broken is not readable: entries: expected an array, got an integer"},
      {"sound-event table", [](const std::string& p) { return Name_AudioEvent::FromResource(p).size(); },
       "[Sound] No sound-event table at absent",
       "[Sound] Sound-event table broken is not readable: events: expected an array, got an integer"},
      {"language file",
       [](const std::string& p) {
         // A plain local manager starts with an empty table, so the size counts this load alone.
         LocalizationManager texts;
         texts.LoadLocalizedText(p);
         return texts.localizedText.size();
       },
       "Cannot find file!",
       "Language file broken is not readable (items: expected an array, got an integer); its texts are skipped"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestWorld world;
    std::filesystem::path dir = std::filesystem::path(world.DataDir()) / "resources";
    std::filesystem::create_directories(dir);
    // A record of the wrong shape for every table: its list is a number.
    std::ofstream(dir / "broken.json") << R"({"entries": 3, "events": 3, "items": 3})";
    ShellResources::SetRoots({dir.string()});

    EXPECT_EQ(c.load("absent"), 0u);
    EXPECT_EQ(Errors(world), std::vector<std::string>{c.missing});

    // Errors reads the whole log, so without this the next comparison would still see the
    // missing-asset line.
    world.Logs().Clear();
    EXPECT_EQ(c.load("broken"), 0u);
    EXPECT_EQ(Errors(world), std::vector<std::string>{c.unreadable});
  }
}

}  // namespace
