/*
 * Takes the categories window through one life: opened by the manager, told of an unlock, tapped
 * tile by tile, closed and opened again. The listener and voice checks compare with a count taken
 * just before the action, so they need no fixed starting number.
 */
#include "Scripts/Gameplay/Categories.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Gameplay/PremiumItem.h"
#include "engine/ui/Button.h"
#include "game/Shell/Windows/WindowsFixture.h"

using namespace engine;

namespace {

class CategoriesTest : public WindowsFixture {};

// The salon's categories window: four picture tiles that only click, listening to the unlocks while
// it is open, and gone at once when closed, with the closing sound.
TEST_F(CategoriesTest, TheWindowShowsItsTilesListensWhileOpenAndClosesAtOnce) {
  // Read before the window opens, as the base for both the check while it is open and the one
  // after it closes.
  const size_t listeners = PremiumItem::OnPremiumAction.HandlerCount();
  manager->OpenWindow("Categories");
  GameObject* window = ChildOfManager("Categories");
  ASSERT_NE(window, nullptr);
  auto* categories = window->GetComponent<Categories>();
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(PremiumItem::OnPremiumAction.HandlerCount(), listeners + 1);
  PremiumItem::OnPremiumAction.Raise("category", 2);  // heard, and nothing changes
  world.Step();

  // Each kind names both the tile and its sprite: "hair" is looked up as "Frame/Category_hair" and
  // its picture must be "hair".
  for (const char* kind : {"hair", "makeup", "clothes", "accessories"}) {
    SCOPED_TRACE(kind);
    Transform* found = window->transform()->Find(std::string("Frame/Category_") + kind);
    ASSERT_NE(found, nullptr);
    GameObject* tile = found->gameObject();
    auto* picture = tile->transform()->Find("Picture")->gameObject()->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, kind);
    const int before = Voices();
    world.Tap(CenterOf(tile));
    EXPECT_EQ(Voices() - before, 1) << "the click";
    EXPECT_NE(ChildOfManager("Categories"), nullptr) << "a tile leaves the window open";
  }

  world.StepSeconds(0.5);  // the clicks die away
  KeepOnlyClips({"Window Close"});
  const int before = Voices();
  world.Tap(CenterOf(window->transform()->Find("Frame/CloseButton")->gameObject()));
  EXPECT_EQ(ChildOfManager("Categories"), nullptr) << "closed in the frame of the tap";
  EXPECT_EQ(Voices() - before, 1) << "the closing sound";
  // The listener count is compared only after this step, while the window must already be gone
  // before it.
  world.Step();
  EXPECT_EQ(PremiumItem::OnPremiumAction.HandlerCount(), listeners);
  manager->OpenWindow("Categories");
  EXPECT_NE(ChildOfManager("Categories"), nullptr) << "and it opens again";
}

}  // namespace
