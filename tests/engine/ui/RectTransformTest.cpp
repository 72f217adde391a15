/*
 * Checks how anchors, pivot, size and parent turn into a rectangle in the world. The tests build a
 * world first, create UI objects in it, bare or under a root canvas, change them through the
 * setters and read back the corners, where index 0 is the bottom-left and index 2 the top-right.
 * Two tests use a 540 x 960 screen, where one canvas unit is half a pixel, so mixing up units and
 * pixels gives a wrong number. Others resize a parent or move a pivot and check what follows and
 * what stays.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;

// Compares x and y and leaves z out. The tolerance of 0.001 absorbs the rounding of the chained
// scale and anchor sums.
void ExpectVec(Vector3 got, Vector2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST(RectTransformTest, RootCanvasCoversTheScreenAtHeightOver1920) {
  TestWorld world({.width = 540, .height = 960});
  Canvas* canvas = nullptr;
  world.StartWithScene("Main", [&] { canvas = MakeCanvas("Canvas"); });
  auto* rt = uitest::Rt(canvas);
  // 960 / 1920 = 0.5, and the canvas is as many units wide as fill the screen at that scale: 540 /
  // 0.5 = 1080.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(rt->rect().width, 1080);
  EXPECT_FLOAT_EQ(rt->rect().height, 1920);
  auto c = rt->GetWorldCorners();
  ExpectVec(c[0], {0, 0}, "bottom-left");
  ExpectVec(c[2], {540, 960}, "top-right");
  // A child 100 units right of the centre stands 50 px right of the screen's centre.
  GameObject* child = ui::CreateUIObject("Child", rt);
  static_cast<RectTransform*>(child->transform())->SetAnchoredPosition({100, 0});
  ExpectVec(child->transform()->position(), {320, 480}, "child");
  // A screen point in the child's local space, through the half-scale canvas.
  Vector2 local;
  // The point is 10 pixels right of the child's centre at 320, and 10 / 0.5 = 20 units in its
  // local space.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(static_cast<RectTransform*>(child->transform()),
                                                                       {330, 480}, nullptr, local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  // The child reaches 25 pixels from (320, 480) each way, so this point is exactly its top-right
  // corner and counts as inside; one pixel further right, at 346, is outside.
  EXPECT_TRUE(
      RectTransformUtility::RectangleContainsScreenPoint(static_cast<RectTransform*>(child->transform()), {345, 505}));
  EXPECT_FALSE(
      RectTransformUtility::RectangleContainsScreenPoint(static_cast<RectTransform*>(child->transform()), {346, 480}));
  // The screen grows: the canvas follows at the next layout pass.
  Screen::SetSize(1080, 1920);
  // Runs the layout directly, without a frame. The scale becomes 1920 / 1920 = 1, so the child
  // stands a full 100 pixels right of the new centre at 540.
  canvas->UpdateRootLayout();
  ExpectVec(child->transform()->position(), {640, 960}, "child after resize");
}

TEST(RectTransformTest, AnchoredChildrenFollowAResizedParent) {
  TestWorld world;
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect before;  // world rect with the parent 400 x 200 at (100, 100)
    Rect after;   // with the parent resized to 600 x 300 (pivot bottom-left)
  };
  // For the stretched child the width is the parent's plus sizeDelta: 400 - 20 = 380, starting 10
  // in from 100. For the corner child the right edge is 500 - 5 = 495, so the left is 495 - 50 =
  // 445, and 645 once the parent ends at 700.
  const Case cases[] = {
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -10},
       {110, 105, 380, 190},
       {110, 105, 580, 290}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 40}, {445, 255, 50, 40}, {645, 355, 50, 40}},
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {250, 175, 100, 50},
       {350, 225, 100, 50}},
      {"bottom stretched strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 110, 400, 30}, {100, 110, 600, 30}},
  };
  for (const Case& c : cases) {
    GameObject* parentGo = ui::CreateUIObject("Parent");
    auto* parent = static_cast<RectTransform*>(parentGo->transform());
    // With the pivot in the bottom-left corner, resizing moves just the right and top edges, so
    // the parent still starts at (100, 100) afterwards.
    parent->SetPivot({0, 0});
    parent->SetSizeDelta({400, 200});
    parent->SetAnchoredPosition({100, 100});
    auto* rt = static_cast<RectTransform*>(ui::CreateUIObject("Child", parent)->transform());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    // Corners 0 and 2 are enough to give position and size because nothing here is rotated.
    auto check = [&](const Rect& want, const char* when) {
      auto w = rt->GetWorldCorners();
      EXPECT_NEAR(w[0].x, want.x, 1e-3) << c.name << " " << when;
      EXPECT_NEAR(w[0].y, want.y, 1e-3) << c.name << " " << when;
      EXPECT_NEAR(w[2].x - w[0].x, want.width, 1e-3) << c.name << " " << when;
      EXPECT_NEAR(w[2].y - w[0].y, want.height, 1e-3) << c.name << " " << when;
    };
    check(c.before, "before");
    // Only the parent is touched between the two checks, one axis at a time; the child has to
    // follow without a setter of its own being called.
    parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    check(c.after, "after");
    // localPosition stays the pivot's place in the parent, as the pose math reads it.
    Vector3 viaPose = rt->position();
    // The pivot is a fraction of the rectangle, counted from its bottom-left. For the centred case
    // that is 350 + 0.5 * 100 = 400 and 225 + 0.5 * 50 = 250.
    Vector2 pivotWorld = Vector2(c.after.x, c.after.y) + c.pivot * Vector2(c.after.width, c.after.height);
    EXPECT_NEAR(viaPose.x, pivotWorld.x, 1e-3) << c.name;
    EXPECT_NEAR(viaPose.y, pivotWorld.y, 1e-3) << c.name;
    Destroy(parentGo);
  }
}

TEST(RectTransformTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRect) {
  TestWorld world;
  auto* rt = static_cast<RectTransform*>(ui::CreateUIObject("Box")->transform());
  rt->SetSizeDelta({100, 50});
  rt->SetAnchoredPosition({300, 400});
  // The anchored position says where the pivot stands, so changing the pivot keeps that number and
  // shifts the rectangle: its bottom-left corner now lies on (300, 400).
  rt->SetPivot({0, 0});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(300, 400));
  auto w = rt->GetWorldCorners();
  ExpectVec(w[0], {300, 400}, "rect now starts at the pivot");
  // Setting localPosition moves the anchored position with it.
  rt->SetLocalPosition({10, 20, 0});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  // With the pivot at (0, 0) the lower offset equals the position, and the upper one adds the
  // size: 10 + 100 and 20 + 50.
  EXPECT_EQ(rt->offsetMax(), Vector2(110, 70));
}

TEST(RectTransformTest, TemplateInstantiatedUnderACanvasKeepsItsWorldPosition) {
  TestWorld world({.width = 540, .height = 960});
  Templates::Register("UI/Badge", [] {
    GameObject* t = GameObject::CreateTemplate("Badge");
    auto* rt = t->AddComponent<RectTransform>();
    rt->SetSizeDelta({80, 40});
    rt->SetAnchoredPosition({200, 300});
    return t;
  });
  Canvas* canvas = nullptr;
  world.StartWithScene("Main", [&] { canvas = MakeCanvas("Canvas"); });
  // The template has no parent, so its anchored position of (200, 300) is also its world position,
  // which this copy must keep.
  GameObject* copy = Instantiate(Templates::Get("UI/Badge"), canvas->transform(), true);
  ExpectVec(copy->transform()->position(), {200, 300}, "world position kept");
  auto* rt = static_cast<RectTransform*>(copy->transform());
  // Size in canvas units doubles against the half-scale canvas, so it still covers 80 x 40 pixels.
  auto w = rt->GetWorldCorners();
  EXPECT_NEAR(w[2].x - w[0].x, 80, 1e-3);
  // Without keeping the world pose, the layout (anchored position) is kept instead.
  GameObject* kept = Instantiate(Templates::Get("UI/Badge"), canvas->transform(), false);
  EXPECT_EQ(static_cast<RectTransform*>(kept->transform())->anchoredPosition(), Vector2(200, 300));
  // Here (200, 300) is read as canvas units from the centre, halved to (100, 150) pixels and added
  // to the centre at (270, 480).
  ExpectVec(kept->transform()->position(), {270 + 100, 480 + 150}, "laid out in the canvas");
}

}  // namespace
}  // namespace engine
