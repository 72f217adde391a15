/*
 * Checks what a release does to the face and the dragged item, and how an item limits the alpha it
 * is given. The first test takes the live item from ThumbnailItem::itemUser in the middle of a
 * drag; the second makes one from the template and calls it directly.
 */
#include "Scripts/Gameplay/ItemUser.h"

#include <gtest/gtest.h>

#include "StripFixture.h"
#include "Scripts/Gameplay/Face.h"

using namespace engine;

namespace {

class ItemUserTest : public StripFixture {};

// Let go on its zone, an item relaxes the face; anywhere else the face stays as it is. Either
// way the item is gone.
TEST_F(ItemUserTest, AnItemReleasedOnItsZoneRelaxesTheFace) {
  for (bool onZone : {false, true}) {
    SCOPED_TRACE(onZone);
    StartStrip(Options{.startIndex = 2});
    Face* face = salon->face.get();
    ASSERT_EQ(face->currentTrigger, "Idol");
    const Vector2 at = CenterOf(items[0]);
    BeginDrag(at, {0, 30});
    ItemUser* item = ThumbnailItem::itemUser.get();
    ASSERT_NE(item, nullptr);
    // Set by hand after the drag has begun, so the release sees the wanted contact without a real
    // zone under the item.
    item->isInsideCol = onZone;
    ReleaseAt(at + Vector2(0, 30));
    EXPECT_EQ(face->currentTrigger, onZone ? "Relaxing" : "Idol");
    EXPECT_EQ(ThumbnailItem::itemUser.get(), nullptr);
  }
}

TEST_F(ItemUserTest, SetImageAlphaClampsTheAlphaAndKeepsTheColour) {
  StartStrip();
  GameObject* go = Instantiate(itemTemplate, salon->screen.get());
  auto* item = go->GetComponent<FixtureItem>();
  auto* image = go->GetComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 0.5f);
  struct Case {
    float alpha, shown;
  };
  // The image is not reset between cases, so each starts from the alpha the last one left.
  for (Case c : {Case{0.3f, 0.3f}, Case{-0.5f, 0}, Case{1.7f, 1}, Case{0, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.alpha);
    item->SetImageAlpha(image, c.alpha);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, c.shown));
  }
}

}  // namespace
