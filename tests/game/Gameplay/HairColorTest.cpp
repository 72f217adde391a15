// The hair-style items: a style released on the hair replaces its picture, for the chosen
// character; its thumbnail stays out of the strip and the replaced style's comes back.
#include "Scripts/Gameplay/HairColor.h"

#include <gtest/gtest.h>

#include "ItemFixture.h"

using namespace engine;

namespace {

class HairColorTest : public ItemFixture {};

TEST_F(HairColorTest, AStyleTouchedAndLeftChangesNothing) {
  StartSalon({{"2", "HairColor"}}, 3);
  Begin(thumbs[0], Over("Hair", "HairColor"));
  EXPECT_FALSE(thumbs[0]->needToAppearAfterRelease) << "hidden while on the hair";
  Drag(OffEverything());
  EXPECT_TRUE(thumbs[0]->needToAppearAfterRelease);
  EXPECT_EQ(VoicesStartedBy([&] { Release(); }), 0);
  EXPECT_EQ(SpriteName(zones["Hair"]), "item_8_1_1");
  EXPECT_TRUE(Shown(thumbs[0]));
  EXPECT_EQ(FaceTrigger(), "Idol");
}

TEST_F(HairColorTest, AStyleReleasedOnTheHairReplacesThePictureAndTheLastStyle) {
  StartSalon({{"2", "HairColor"}, {"3", "HairColor"}}, 4);
  zones["Hair"]->SetEnabled(false);  // a bare head: the salon's hair zone starts hidden
  for (ThumbnailItem* thumb : thumbs) {
    Begin(thumb, Over("Hair", "HairColor"));
    EXPECT_EQ(VoicesStartedBy([&] { Release(); }), 1) << "the style's sound";
    EXPECT_EQ(SpriteName(zones["Hair"]), "item_8_" + thumb->gameObject()->name + "_4");
    EXPECT_TRUE(zones["Hair"]->enabled()) << "the style shows";
    EXPECT_EQ(FaceTrigger(), "Relaxing");
    EXPECT_FALSE(Shown(thumb));
    EXPECT_EQ(HairColor::lastUsedThumbnailItem.get(), thumb);
  }
  EXPECT_TRUE(Shown(thumbs[0])) << "the first style came back when the second went on";
}

// The style's picture is read for the chosen character, the first one when none is stored.
TEST_F(HairColorTest, TheStyleIsDrawnForTheChosenCharacter) {
  StartSalon({{"3", "HairColor"}}, 0);
  Begin(thumbs[0], Over("Hair", "HairColor"));
  Release();
  EXPECT_EQ(SpriteName(zones["Hair"]), "item_8_3_1");
}

// A style that was worn and came back shows again after a drag that ends off the hair: each
// drag starts with the thumbnail due to come back.
TEST_F(HairColorTest, AStyleThatCameBackReturnsAfterAReleaseOffTheHair) {
  StartSalon({{"2", "HairColor"}, {"3", "HairColor"}});
  for (ThumbnailItem* thumb : thumbs) {
    Begin(thumb, Over("Hair", "HairColor"));
    Release();
  }
  ASSERT_TRUE(Shown(thumbs[0]));
  Begin(thumbs[0], OffEverything());
  Release();
  EXPECT_TRUE(Shown(thumbs[0]));
  EXPECT_EQ(SpriteName(zones["Hair"]), "item_8_3_1");
}

}  // namespace
