#include "Scripts/Gameplay/SnapScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StripFixture.h"
#include "Scripts/Shell/Tween/Lerpix.h"

using namespace engine;

namespace {

class SnapScrollRectTest : public StripFixture {
 protected:
  // The strip resting on a page, as after a snap there, with nothing heard or raised yet.
  void RestOn(int page) {
    Lerpix::Stop(strip.root);
    strip.snap->SetScrollValue(page * PageStep());
    Scroll()->SetVelocity({0, 0});
    strip.snap->DragEnd();
    Lerpix::Stop(strip.root);
    ASSERT_EQ(strip.snap->CurrentIndex(), page);
    raised.clear();
    SoundEventsPlayed();
  }
};

// The release's distance from the page and its speed decide the page; the strip is then carried
// there, its dot fills, a page sound tells the way, and the salon is told the page every time.
TEST_F(SnapScrollRectTest, AReleaseSnapsByDistanceOrByFlick) {
  StartStrip();
  struct Case {
    const char* name;
    int from;
    float pagesAway;  // where the strip was let go, in pages from `from`
    float velocity;   // of the content, pixels per second (negative: thrown to the left)
    int to;
  };
  const Case cases[] = {
      {"0.4 pages on comes back", 1, 0.4f, 0, 1},
      {"exactly half a page comes back", 1, 0.5f, 0, 1},
      {"0.6 pages on goes one on", 1, 0.6f, 0, 2},
      {"1.6 pages on goes two on", 0, 1.6f, 0, 2},
      {"0.6 pages back goes one back", 2, -0.6f, 0, 1},
      {"1.6 pages back goes two back", 3, -1.6f, 0, 1},
      {"a flick of 100 to the left turns a page on", 1, 0, -100, 2},
      {"a flick of 100 to the right turns a page back", 2, 0, 100, 1},
      {"99 is no flick", 1, 0, -99, 1},
      {"99 follows the distance", 1, 0.6f, 99, 2},
      {"a flick wins over the distance", 1, 0.4f, -100, 2},
      {"a flick turns one page however far it went", 0, 1.6f, -400, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestOn(c.from);
    const float letGo = (static_cast<float>(c.from) + c.pagesAway) * PageStep();
    strip.snap->SetScrollValue(letGo);
    Scroll()->SetVelocity({c.velocity, 0});
    strip.snap->DragEnd();
    EXPECT_EQ(strip.snap->CurrentIndex(), c.to);
    EXPECT_EQ(strip.snap->previousIndex, c.from);
    EXPECT_EQ(FilledDot(), c.to);
    EXPECT_EQ(raised, std::vector<int>{c.to});
    const char* sound = c.to > c.from ? "Page Right" : c.to < c.from ? "Page Left" : nullptr;
    EXPECT_EQ(SoundEventsPlayed(), sound ? std::vector<std::string>{sound} : std::vector<std::string>{});
    // The snap moves at 0.1 scroll units a second.
    const double seconds = std::abs(c.to * PageStep() - letGo) / 0.1;
    world.StepSeconds(seconds + 0.05);
    EXPECT_NEAR(strip.snap->ScrollValue(), c.to * PageStep(), 1e-4);
  }
}

TEST_F(SnapScrollRectTest, TheSnapTakesItsDistanceOverItsSpeedAndEasesOut) {
  StartStrip();
  RestOn(1);
  const float letGo = 1.6f * PageStep();  // 0.4 pages short of page 2: 0.1333 scroll units
  strip.snap->SetScrollValue(letGo);
  strip.snap->DragEnd();
  world.StepSeconds(0.4);
  const float early = strip.snap->ScrollValue();
  EXPECT_GT(early - letGo, 0.8f * (2 * PageStep() - letGo)) << "most of the way early on";
  world.StepSeconds(1.333 - 0.4 - 0.1);
  EXPECT_LT(strip.snap->ScrollValue(), 2 * PageStep()) << "not there before the end";
  world.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(strip.snap->ScrollValue(), 2 * PageStep());
}

TEST_F(SnapScrollRectTest, AFlickPastTheLastPageKeepsItSilentlyAndStillTellsTheSalon) {
  StartStrip(Options{.startIndex = kPages - 1});
  RestOn(kPages - 1);
  const float contentX = ContentX();
  strip.snap->SetScrollValue(1);
  Scroll()->SetVelocity({-500, 0});
  strip.snap->DragEnd();
  EXPECT_EQ(strip.snap->CurrentIndex(), kPages - 1);
  EXPECT_EQ(raised, std::vector<int>{kPages - 1});
  EXPECT_TRUE(SoundEventsPlayed().empty());
  world.StepSeconds(0.5);
  EXPECT_EQ(ContentX(), contentX);

  RestOn(0);  // and the first page, thrown to the right
  Scroll()->SetVelocity({500, 0});
  strip.snap->DragEnd();
  EXPECT_EQ(strip.snap->CurrentIndex(), 0);
  EXPECT_EQ(raised, std::vector<int>{0});
  EXPECT_TRUE(SoundEventsPlayed().empty());
}

// The first frame puts the strip on its start page with its dot filled; a start outside the
// pages shows the nearest page's dot.
TEST_F(SnapScrollRectTest, TheStripStartsOnItsPageWithOneDotPerPage) {
  struct Case {
    int startIndex, page;
  };
  for (Case c : {Case{2, 2}, Case{0, 0}, Case{9, 3}, Case{-2, 0}}) {
    SCOPED_TRACE(c.startIndex);
    StartStrip(Options{.startIndex = c.startIndex});
    EXPECT_EQ(strip.snap->CurrentIndex(), c.page);
    EXPECT_EQ(strip.snap->startIndex, c.page);
    ASSERT_EQ(strip.snap->fullPoints.size(), static_cast<size_t>(kPages));
    EXPECT_EQ(FilledDot(), c.page);
    if (c.startIndex == c.page) { EXPECT_FLOAT_EQ(strip.snap->ScrollValue(), c.page * PageStep()); }
    // The dots stand in a row, in page order, centred under the strip.
    auto* grid = strip.snap->scrollBarPointsGrid.get();
    ASSERT_EQ(grid->childCount(), kPages);
    float sum = 0;
    for (int i = 0; i < kPages; ++i) {
      float x = CenterOf(grid->GetChild(i)).x;
      if (i > 0) { EXPECT_GT(x, CenterOf(grid->GetChild(i - 1)).x); }
      sum += x;
    }
    EXPECT_NEAR(sum / kPages, 540, 0.01);
  }
}

TEST_F(SnapScrollRectTest, AOnePageStripStaysOnItsPage) {
  StartStrip();
  StripParts::Strip one = StripParts::AddStrip(salon->screen->gameObject(), 1);
  StripParts::AddPage(one, 0, false);
  world.Step();
  ASSERT_EQ(one.snap->fullPoints.size(), 1u);
  EXPECT_TRUE(one.snap->fullPoints[0]->activeSelf());
  auto* content = ScreenParts::Rect(one.content);
  const float x = content->anchoredPosition().x;
  raised.clear();
  for (float velocity : {-300.f, 300.f, 0.f}) {
    SCOPED_TRACE(velocity);
    one.root->GetComponent<ScrollRect>()->SetVelocity({velocity, 0});
    one.snap->DragEnd();
    EXPECT_EQ(one.snap->CurrentIndex(), 0);
    world.StepSeconds(1);
    EXPECT_EQ(content->anchoredPosition().x, x);
  }
  EXPECT_EQ(raised, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(one.snap->fullPoints[0]->activeSelf());
}

// A drag that scrolls the strip takes it out of a snap still running.
TEST_F(SnapScrollRectTest, GrabbingTheStripStopsItsSnap) {
  StartStrip(Options{.startIndex = 1});
  strip.snap->SetScrollValue(1.7f * PageStep());
  strip.snap->DragEnd();
  world.Step(3);
  ASSERT_TRUE(Lerpix::HasTween(strip.root));
  BeginDrag({800, kPanelY}, {-30, 0});
  MoveTo({760, kPanelY});
  EXPECT_FALSE(Lerpix::HasTween(strip.root));
  const float held = strip.snap->ScrollValue();
  world.Step(5);
  EXPECT_EQ(strip.snap->ScrollValue(), held) << "the finger holds the strip";
  ReleaseAt({760, kPanelY});
}

}  // namespace
