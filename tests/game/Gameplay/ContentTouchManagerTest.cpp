#include "Scripts/Gameplay/ContentTouchManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StripFixture.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

class ContentTouchManagerTest : public StripFixture {
 protected:
  bool ItemOut() const { return ThumbnailItem::itemUser && !ThumbnailItem::itemUser->IsDestroying(); }
};

// The first movement of a drag that starts on a thumbnail decides: at least 45 degrees upward
// pulls the item out and holds the strip still; anything flatter, or downward, scrolls.
TEST_F(ContentTouchManagerTest, ASteepPullTakesTheItemAndAFlatterDragScrolls) {
  StartStrip(Options{.startIndex = 2});
  struct Case {
    const char* name;
    Vector2 first;
    bool pulls;
  };
  const Case cases[] = {
      {"exactly 45 degrees up and right", {10, 10}, true},
      {"exactly 45 degrees up and left", {-10, 10}, true},
      {"straight up", {0, 12}, true},
      {"a shade flatter than 45", {11, 10}, false},
      {"sideways", {15, 0}, false},
      {"down", {0, -12}, false},
      {"down and sideways", {-10, -10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    strip.snap->SetScrollValue(2 * PageStep());  // back on page 2 after the last case's scroll
    Scroll()->SetVelocity({0, 0});
    strip.snap->DragEnd();
    world.StepSeconds(0.5);
    ASSERT_EQ(strip.snap->CurrentIndex(), 2);
    const Vector2 at = CenterOf(items[1]);
    const float contentX = ContentX();
    BeginDrag(at, c.first);
    EXPECT_EQ(ItemOut(), c.pulls);
    EXPECT_EQ(Scroll()->enabled(), !c.pulls);
    MoveTo(at + c.first + Vector2(-120, 60));
    MoveTo(at + c.first + Vector2(-240, 120));
    if (c.pulls) {
      EXPECT_EQ(ContentX(), contentX) << "the strip holds still under a pull";
      EXPECT_EQ(Vector2(ThumbnailItem::itemUser->transform()->position()), at + c.first + Vector2(-240, 120))
          << "the item follows the finger";
    } else {
      EXPECT_LT(ContentX(), contentX) << "the strip follows the finger";
    }
    ReleaseAt(at + c.first + Vector2(-240, 120));
    EXPECT_TRUE(Scroll()->enabled());
    EXPECT_TRUE(Touch()->canDragThumbnail);
    world.Step();
    EXPECT_FALSE(ItemOut()) << "the item is gone";
    if (c.pulls) { EXPECT_EQ(strip.snap->CurrentIndex(), 2) << "a pull turns no page"; }
    EXPECT_EQ(FixtureItem::begins, c.pulls ? 1 : 0);
    FixtureItem::begins = 0;
  }
}

TEST_F(ContentTouchManagerTest, ADragStartedBesideTheThumbnailsNeverReachesOne) {
  StartStrip(Options{.startIndex = 2});
  const Vector2 between = (CenterOf(items[1]) + CenterOf(items[2])) * 0.5f;
  for (Vector2 at : {between, Vector2(540, kPanelY)}) {
    SCOPED_TRACE(at.x);
    BeginDrag(at, {0, 20});
    MoveTo(at + Vector2(CenterOf(items[2]).x - at.x, 40));  // up over a thumbnail
    EXPECT_EQ(Touch()->touchThumbnail.get(), nullptr);
    EXPECT_FALSE(ItemOut());
    EXPECT_TRUE(Scroll()->enabled());
    ReleaseAt(at);
    EXPECT_EQ(FixtureItem::begins, 0);
  }
}

// The strip ends its drag itself, in the frame the finger lifts, wherever that is: also when no
// end of the drag comes from the event system.
TEST_F(ContentTouchManagerTest, LiftingTheFingerAnywhereEndsAStripDragInThatFrame) {
  StartStrip(Options{.startIndex = 1});
  BeginDrag({900, kPanelY}, {-20, 0});
  MoveTo({500, 700});
  MoveTo({200, 1500});  // far above the strip
  MoveTo({199, 1500});  // slowly at the end
  EXPECT_TRUE(Touch()->isBeginDrag);
  EXPECT_TRUE(raised.empty());
  ReleaseAt({199, 1500});
  EXPECT_FALSE(Touch()->isBeginDrag);
  EXPECT_EQ(raised, std::vector<int>{2}) << "snapped in the release frame";
  EXPECT_TRUE(Touch()->canDragThumbnail);

  // A drag the event system never ends: the strip ends it in the next frame without the finger.
  raised.clear();
  PointerEventData begin;
  begin.position = {900, kPanelY};
  begin.delta = {-20, 0};
  Touch()->OnBeginDrag(begin);
  ASSERT_TRUE(Touch()->isBeginDrag);
  world.Step();
  EXPECT_FALSE(Touch()->isBeginDrag);
  EXPECT_EQ(raised, std::vector<int>{2});
}

TEST_F(ContentTouchManagerTest, TheBackButtonEndsTheDragOfTheSelectedStrip) {
  StartStrip(Options{.startIndex = 2});
  const Vector2 at = CenterOf(items[2]);
  BeginDrag(at, {0, 15});
  ASSERT_TRUE(ItemOut());
  EventSystem::current()->SetSelectedGameObject(strip.root);
  world.PressBack();
  world.Step();
  EXPECT_FALSE(Touch()->isBeginDrag);
  EXPECT_TRUE(Scroll()->enabled());
  EXPECT_TRUE(items[2]->image->enabled()) << "the thumbnail is back";
  EXPECT_EQ(FixtureItem::ends, 1);
  ReleaseAt(at);
  EXPECT_EQ(FixtureItem::ends, 1) << "the release ends nothing more";
}

}  // namespace
