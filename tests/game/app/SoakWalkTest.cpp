// The soak's walking monkey: what it takes for the controls of a screen, and how it reads the
// heap's trend.
#include "SoakWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/RunningGame.h"

using namespace engine;

namespace {

// The names of the objects under the controls found, over a few looks (the grid is jittered).
std::vector<std::string> ControlNames(SoakWalk& walk, int looks = 8) {
  std::vector<std::string> names;
  for (int i = 0; i < looks; ++i)
    for (const auto& c : walk.FindControls()) {
      for (const auto& hit : EventSystem::RaycastAll(c.at)) {
        names.push_back(hit.gameObject->name);
        break;
      }
    }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The home screen offers its buttons; with the parental gate in front, only the gate's answers
// are there to press, not the buttons behind its shade.
TEST(SoakWalk, ItFindsTheControlsOnShowAndNotThoseBehindAWindow) {
  RunningGame g;
  ASSERT_TRUE(g.WaitForScene("Home"));
  g.world.StepSeconds(1.0);
  SoakWalk walk(10, 3, Screen::width(), Screen::height());
  const auto home = ControlNames(walk);
  for (const char* button : {"PlayButton", "MoreGamesButton", "ForParentsButton"})
    EXPECT_TRUE(Has(home, button)) << button;

  g.world.Tap(g.CenterOf("Canvas/Content/ForParentsButton"));
  ASSERT_TRUE(
      g.world.StepUntil([] { return WindowManager::instance->parentalControl->GetComponent<Image>()->enabled(); }, 60));
  g.world.StepSeconds(1.0);
  const auto gate = ControlNames(walk);
  EXPECT_FALSE(Has(gate, "PlayButton")) << "under the gate's shade";
  EXPECT_TRUE(Has(gate, "Answer0") || Has(gate, "Answer1") || Has(gate, "Answer2"));
}

std::vector<SoakWalk::MemorySample> Samples(int count, double secondsEach, double mbPer10k, double warmUpMb = 0) {
  std::vector<SoakWalk::MemorySample> out;
  for (int i = 0; i < count; ++i) {
    const int64_t gestures = int64_t{i} * 1000;
    const double warm = i < count / 4 ? warmUpMb * (count / 4 - i) / (count / 4) : 0;
    out.push_back({gestures, i * secondsEach, 500, 100 + mbPer10k * double(gestures) / 10000 - warm});
  }
  return out;
}

TEST(SoakWalk, TheHeapsTrendIsFittedAfterTheWarmUp) {
  struct Case {
    const char* name;
    std::vector<SoakWalk::MemorySample> samples;
    double slope;
    bool afterFirstMinute;
  } cases[] = {
      {"flat after a minute", Samples(40, 5, 0), 0, true},
      {"a leak of 1 MB every 10,000 gestures", Samples(40, 5, 1), 10, true},
      // The first quarter climbs 30 MB to its level, over more than the first minute.
      {"the warm-up's climb is left out", Samples(80, 1, 0, 30), 0, true},
      // Too short for a minute: the second half only.
      {"a short run's second half", Samples(20, 1, 0, 30), 0, false},
  };
  for (const auto& c : cases) {
    const auto trend = SoakWalk::FitTrend(c.samples);
    EXPECT_NEAR(trend.slopePer100k, c.slope, 1e-6) << c.name;
    EXPECT_EQ(trend.afterFirstMinute, c.afterFirstMinute) << c.name;
    EXPECT_NEAR(trend.Growth(), c.slope * double(trend.span) / 100000.0, 1e-6) << c.name;
  }
  EXPECT_EQ(SoakWalk::FitTrend({}).samples, 0);
}

}  // namespace
