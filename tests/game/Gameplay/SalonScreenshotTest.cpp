// The salon as a player sees it, drawn headless and saved beside the test outputs: each of the six
// characters settled in its chair with its hairstyle, and the salon on three phone shapes with the
// buttons whole and apart from one another and from the character's head, and the page dots
// inside the strip.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SalonSceneFixture.h"
#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "engine/core/Screen.h"
#include "engine/render/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Screenshots.h"

using namespace engine;

namespace {

Rect WorldRect(const GameObject* g) {
  auto c = dynamic_cast<const RectTransform*>(g->transform())->GetWorldCorners();
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

class SalonCharacterShot : public SalonSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SalonCharacterShot, SitsInItsChairWithItsHairstyle) {
  const int n = GetParam();
  StartSettled(n);
  manager->face->FreezeAndSmile();
  world.Step();
  ASSERT_TRUE(SaveScreenshot(world, fmt::format("salon-character-{:02d}.png", n)));

  // The seat hides the body's straight lower edge, and the seat stays below the face.
  const Rect body = WorldRect(manager->bodyImage->gameObject());
  const Rect seat = WorldRect(world.Find("Canvas/Content/ChairFront"));
  EXPECT_GT(body.yMin(), seat.yMin()) << "the body's edge is over the seat";
  EXPECT_LT(body.yMin(), seat.yMax()) << "and hidden by it";
  EXPECT_LT(seat.yMax(), WorldRect(manager->headImage->gameObject()).yMin());
  EXPECT_NEAR(body.center().x, seat.center().x, 2.0f) << "centred in the chair";

  int withLength = 0, laidOut = 0;
  for (const HairCharacter& r : manager->hairCharacterDatas) laidOut += r.state < 1;
  for (const auto& h : manager->allHairs) withLength += h->Height() > 0;
  EXPECT_EQ(withLength, laidOut) << "every strand of its hairstyle";
}

INSTANTIATE_TEST_SUITE_P(EachCharacter, SalonCharacterShot, ::testing::Range(1, 7));

class SalonShapeShot : public SalonSceneFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  SalonShapeShot() : SalonSceneFixture(GetParam().first, GetParam().second) {}
};

TEST_P(SalonShapeShot, TheButtonsStayWholeAndClearOfEachOtherAndTheHead) {
  const auto [width, height] = GetParam();
  StartSettled(1);
  manager->face->FreezeAndSmile();
  world.Step();
  ASSERT_TRUE(SaveScreenshot(world, fmt::format("salon-{}x{}.png", width, height)));

  const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const Rect head = WorldRect(manager->headImage->gameObject());
  std::vector<std::pair<std::string, Rect>> buttons;
  for (const char* name : {"HomeButton", "AlbumButton", "SnapshotButton", "CategoriesButton"}) {
    GameObject* button = world.Find(std::string("Canvas/Content/") + name);
    ASSERT_NE(button, nullptr) << name;
    buttons.emplace_back(name, WorldRect(button));
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, r] = buttons[i];
    EXPECT_TRUE(r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMax() <= screen.yMax()) << name;
    EXPECT_FALSE(r.Overlaps(head)) << name << " over the head";
    for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(r.Overlaps(buttons[j].second)) << name;
  }
  EXPECT_TRUE(screen.Contains(head.min()) && screen.Contains(head.max() - Vector2(1, 1))) << "the head is whole";
}

// One dot a page, all of them in one row inside the strip's panel, however many pages there are.
TEST_P(SalonShapeShot, ThePageDotsStayInsideTheStrip) {
  StartSettled(1);
  const Rect panel = WorldRect(manager->scrollPanel->gameObject());
  Transform* dots = manager->scrollRectSnap->scrollBarPointsGrid.get();
  ASSERT_EQ(dots->childCount(), manager->scrollRectSnap->itemCount);
  for (int i = 0; i < dots->childCount(); ++i) {
    const Rect dot = WorldRect(dots->GetChild(i)->gameObject());
    EXPECT_TRUE(dot.xMin() >= panel.xMin() && dot.xMax() <= panel.xMax()) << "dot " << i;
    if (i > 0) { EXPECT_GE(dot.xMin(), WorldRect(dots->GetChild(i - 1)->gameObject()).xMax()) << "dot " << i; }
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, SalonShapeShot,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1440, 2560}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
