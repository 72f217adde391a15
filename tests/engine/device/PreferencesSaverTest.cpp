#include "engine/device/PreferencesSaver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Preferences.h"
#include "engine/device/TempFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using enginetest::TempFolder;

namespace {

// Two empty scenes; the world's preferences file is what a killed run would leave behind.
struct SaverWorld {
  SaverWorld() {
    world.SetBuildList({{"A", [] {}}, {"B", [] {}}});
    world.LoadFirstScene();
    world.Step(2);
  }
  // The value the file holds for key, as the next start would read it; -1 when absent.
  int OnDisk(const std::string& key) const {
    auto doc = nlohmann::json::parse(TempFolder::Read(file), nullptr, false);
    if (doc.is_discarded() || !doc["values"].contains(key)) return -1;
    return doc["values"][key]["v"].get<int>();
  }
  TestWorld world;
  std::string file = world.DataDir() + "/prefs.json";
};

}  // namespace

// A killed run used to lose every change since the last pause; now a change is on disk at the end
// of its frame, and changes that follow quickly are gathered into one write a second later.
TEST(PreferencesSaver, ChangesReachTheDiskSoonAfterwardsAtMostOnceASecond) {
  SaverWorld w;
  w.world.StepSeconds(2);  // quiet for a while
  Preferences::SetInt("coins", 1);
  EXPECT_EQ(w.OnDisk("coins"), -1);
  w.world.Step();
  EXPECT_EQ(w.OnDisk("coins"), 1);  // the first change after a quiet second: this frame

  Preferences::SetInt("coins", 2);
  w.world.Step();
  EXPECT_EQ(w.OnDisk("coins"), 1);  // within the second: held
  w.world.StepSeconds(0.9);
  EXPECT_EQ(w.OnDisk("coins"), 1);
  w.world.StepSeconds(0.2);
  EXPECT_EQ(w.OnDisk("coins"), 2);
  EXPECT_FALSE(Preferences::IsDirty());
}

TEST(PreferencesSaver, ASceneChangeOrAPauseWritesWhatIsPendingAtOnce) {
  struct Case {
    const char* what;
    std::function<void(TestWorld&)> act;
  };
  const Case cases[] = {
      {"scene change",
       [](TestWorld& world) {
         SceneManager::LoadScene(1);
         world.Step();
       }},
      {"pause",
       [](TestWorld& world) {
         Application::SetPaused(true);
         world.Step();  // the frame that applies the pause
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaverWorld w;
    Preferences::SetInt("coins", 1);
    w.world.Step();
    ASSERT_EQ(w.OnDisk("coins"), 1);
    Preferences::SetInt("coins", 2);
    c.act(w.world);
    EXPECT_EQ(w.OnDisk("coins"), 2);
    Application::SetPaused(false);
    w.world.Step();
  }
}

// A disk that refuses the write is tried again after a while, not in every frame (each try warns).
TEST(PreferencesSaver, AFailedWriteIsTriedAgainLaterNotEveryFrame) {
  SaverWorld w;
  std::filesystem::remove_all(w.world.DataDir());  // the folder is gone: writes fail
  w.world.Logs().Clear();
  Preferences::SetInt("coins", 1);
  w.world.StepSeconds(10);
  EXPECT_EQ(w.world.Logs().Count(LogLevel::Warning), 1) << w.world.Logs().Dump();
  EXPECT_TRUE(Preferences::IsDirty());

  std::filesystem::create_directories(w.world.DataDir());
  w.world.StepSeconds(PreferencesSaver::kRetryNs / 1e9);
  EXPECT_EQ(w.OnDisk("coins"), 1);
  EXPECT_EQ(w.world.Logs().Count(LogLevel::Warning), 1) << w.world.Logs().Dump();
}
