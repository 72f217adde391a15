// A vertical scroll view dragged by the test pointer, at 20 frames a second.
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;

// Reads the scroll view in Update, between the input step and the late-update step.
class VelocityProbe : public Behaviour {
  ENGINE_COMPONENT(VelocityProbe, Behaviour)
 public:
  Ref<ScrollRect> scroll;
  std::vector<Vector2> seen;
  // Adds one entry per Update, so a test that clears the list and steps once finds the value that
  // held in the middle of that frame.
  void Update() override { seen.push_back(scroll->velocity()); }
};

class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.StartWithScene("Main", [&] {
      Canvas* c = MakeCanvas("Canvas");
      Image* view = MakeImage("Scroll", c->transform(), {0, 0}, {400, 400});
      view->gameObject()->AddComponent<Mask>();
      scroll = view->gameObject()->AddComponent<ScrollRect>();
      scroll->horizontal = false;
      GameObject* contentGo = ui::CreateUIObject("Content", view->transform());
      content = uitest::Rt(contentGo->transform());
      // Anchors on the top edge and a pivot at the top make anchoredPosition.y the distance
      // scrolled: 0 shows the top of the content, and 1200 - 400 = 800 shows its end.
      content->SetAnchorMin({0, 1});
      content->SetAnchorMax({1, 1});
      content->SetPivot({0.5f, 1});
      content->SetSizeDelta({0, 1200});
      content->SetAnchoredPosition({0, 0});
      scroll->content = content;
      Image* item = MakeImage("Item", content->transform(), {0, -200}, {300, 300}, Color::Green());
      button = item->gameObject()->AddComponent<Button>();
      button->onClick.AddListener([this] { ++clicks; });
      probe = GameObject::Create("Probe")->AddComponent<VelocityProbe>();
      probe->scroll = scroll;
      // The listeners write into the fixture itself, so clicks and changes are declared before the
      // world and are destroyed after it.
      scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
    });
  }

  int clicks = 0;
  std::vector<Vector2> changes;
  TestWorld world{{.stepNs = 50'000'000}};
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  VelocityProbe* probe = nullptr;
  const Vector2 start{540, 960};  // over the item, inside the view
};

TEST_F(ScrollRectTest, DragMovesTheContentAndTheReleaseFrameKeepsTheLastDragFramesVelocity) {
  world.Press(start);
  world.Step();
  world.Move(start + Vector2(0, 12));  // begin drag: the content waits
  world.Step();
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
  // The content follows from where the drag began, at 12, and not from the press: 22 - 12 = 10
  // here, and 27 - 12 = 15 at the next move.
  world.Move(start + Vector2(0, 22));
  world.Step();
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 10));
  world.Move(start + Vector2(0, 27));  // 5 px in a 1/20 s frame
  world.Step();
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 15));
  // 5 units in a frame of 0.05 seconds are 100 units a second.
  EXPECT_EQ(scroll->velocity(), Vector2(0, 100));
  // Emptied so that the release frame alone is in the list when it is read.
  probe->seen.clear();
  world.Release(start + Vector2(0, 27));
  world.Step();
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0], Vector2(0, 100)) << "unchanged until the late-update step of the release frame";
  EXPECT_LT(scroll->velocity().y, 100) << "inertia decelerates from then on";
  EXPECT_GT(content->anchoredPosition().y, 15) << "and the content glides on";
  EXPECT_EQ(clicks, 0) << "no click after a drag";
  // Two of the changes come from the drag, to 10 and to 15, and the third from the glide in the
  // release frame. The frame in which the drag began moved nothing and raised none.
  EXPECT_EQ(changes.size(), 3u) << "one value change per content move";
  world.StepSeconds(5);
  // Compared exactly with zero, so the glide has to stop altogether within the 100 frames of those
  // 5 seconds, not just become slow.
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, DragKeepsReachingItOutsideTheViewAndEdgesPullBack) {
  world.Press(start);
  world.Step();
  world.Move(start + Vector2(0, 20));
  world.Step();
  world.Move(start + Vector2(600, 320));  // off the view, to the right
  world.Step();
  // The drag began at 20, so the content moves 320 - 20 = 300. The 600 sideways is dropped because
  // horizontal is off.
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 300)) << "vertical only; the drag still arrives";
  world.Move(start + Vector2(600, -200));  // pull the top edge down into the view
  world.Step();
  // Without resistance the content would follow to -200 - 20 = -220, past the top edge at 0.
  const float stretched = content->anchoredPosition().y;
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -200) << "elastic: less than the pointer moved";
  world.Release(start + Vector2(600, -200));
  world.StepSeconds(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5) << "springs back to the edge";
}

TEST_F(ScrollRectTest, DisabledItIgnoresDragsAndDisablingEndsADrag) {
  scroll->SetEnabled(false);
  // A whole drag, release included, passes while the view is off, so nothing of it is left when
  // the view is enabled again.
  world.Drag(start, start + Vector2(0, 100), 5);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
  scroll->SetEnabled(true);
  world.Press(start);
  world.Step();
  world.Move(start + Vector2(0, 20));
  world.Step();
  world.Move(start + Vector2(0, 40));
  world.Step();
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 20));
  EXPECT_NE(scroll->velocity(), Vector2(0, 0));
  scroll->SetEnabled(false);
  // Read without a step in between: disabling has to clear the velocity and end the drag at once.
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  EXPECT_FALSE(scroll->dragging());
  scroll->SetEnabled(true);
  // The pointer has been down the whole time. Had the drag gone on, the content would now be at 80
  // - 20 = 60 instead of 20.
  world.Move(start + Vector2(0, 80));
  world.Step();
  world.Release(start + Vector2(0, 80));
  world.Step();
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 20)) << "the ended drag does not come back";
}

TEST_F(ScrollRectTest, NormalizedPositionAndVelocityBySetters) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "top of the content in view";
  scroll->SetVerticalNormalizedPosition(0);
  // 1 is the top and 0 the bottom, so 0 scrolls by the full 1200 - 400 = 800 and 0.5 by 400.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
  ASSERT_EQ(changes.size(), 1u) << "raised synchronously";
  EXPECT_FLOAT_EQ(changes[0].y, 0);
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  scroll->SetVelocity({0, -200});
  world.Step();
  EXPECT_LT(content->anchoredPosition().y, 400) << "moves down with a negative velocity";
  // Two changes come from the two position setters and one from the frame that moved the content;
  // setting the velocity raises none by itself.
  EXPECT_EQ(changes.size(), 3u);
}

}  // namespace
}  // namespace engine
