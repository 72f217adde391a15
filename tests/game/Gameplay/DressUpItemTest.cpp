// The dress-up items: stuck copies, the hat and sunglasses children, the snap zones and the plain
// zones, their sounds, and what comes back to the strip.
#include "Scripts/Gameplay/DressUpItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ItemFixture.h"
#include "Scripts/Gameplay/Accessory.h"
#include "Scripts/Gameplay/DragDropItem.h"
#include "Scripts/Shell/Tween/Lerpix.h"

using namespace engine;

namespace {

class DressUpItemTest : public ItemFixture {
 protected:
  // A drag of a worn thing, as the event system hands it on.
  template <typename Control>
  void DragWorn(Control* control, Vector2 from, Vector2 to) {
    auto e = At(from);
    control->OnBeginDrag(e);
    Settle();
    e = At(to);
    control->OnDrag(e);
    Settle();
    control->OnEndDrag(e);
    world.Step();
  }
  std::vector<GameObject*> Copies() const {
    std::vector<GameObject*> out;
    for (int i = 0; i < character->transform()->childCount(); ++i) {
      GameObject* child = character->transform()->GetChild(i)->gameObject();
      if (child->CompareTag("Accessory") && !child->IsDestroying()) out.push_back(child);
    }
    return out;
  }
  static Vector2 Size(const GameObject* go) { return ScreenParts::Rect(const_cast<GameObject*>(go))->sizeDelta(); }
  static Vector2 SpriteSize(const Image* image) { return image->sprite->rect().size(); }
  Vector2 DropSpot() const { return kEyes + Vector2(120, 60); }
};

// Two drops of a sticker leave two copies, its thumbnail never hides, and each drag brings the
// next variant, 03 followed by 01.
TEST_F(DressUpItemTest, StickersPileUpAndCycleTheirVariants) {
  StartSalon({{"star", "Accessory"}});
  const char* variants[] = {"star_01", "star_02", "star_03", "star_01"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* item = dynamic_cast<DressUpItem*>(Begin(thumbs[0], DropSpot() + Vector2(30.f * i, 0)));
    EXPECT_EQ(SpriteName(item->image.get()), variants[i]);
    Release();
    EXPECT_TRUE(Shown(thumbs[0]));
  }
  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 4u);
  for (GameObject* copy : copies) {
    EXPECT_EQ(copy->GetComponent<Accessory>(), nullptr);
    ASSERT_NE(copy->GetComponent<DragDropItem>(), nullptr);
    EXPECT_EQ(copy->GetComponent<DragDropItem>()->thumbnailItem.get(), thumbs[0]);
    EXPECT_EQ(copy->transform()->localScale(), Vector3(1, 1, 1));
  }
  EXPECT_NEAR(copies[1]->transform()->position().x, DropSpot().x + 30, 0.01f) << "stuck where it was dropped";
}

// A copy dragged within the drop area stays where it is let go; dragged off it is gone and its
// thumbnail plays its "appear" although it was showing.
TEST_F(DressUpItemTest, ACopyDraggedOffIsGoneAndItsThumbnailAppears) {
  StartSalon({{"heart", "Accessory"}});
  Begin(thumbs[0], DropSpot());
  Release();
  GameObject* copy = Copies().at(0);
  auto* control = copy->GetComponent<DragDropItem>();
  world.Step();
  Appears();
  DragWorn(control, DropSpot(), DropSpot() + Vector2(-200, -100));
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_NEAR(copy->transform()->position().x, DropSpot().x - 200, 0.01f);
  EXPECT_EQ(copy->transform()->parent(), character->transform());
  EXPECT_EQ(Appears(), 0);
  DragWorn(control, DropSpot() + Vector2(-200, -100), OffEverything());
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(Appears(), 1);
}

// Hat A, then hat B: the child "hat" shows B where it was dropped, A comes back and B stays out.
// Dragged off, the hat hides and B comes back; hat C afterwards brings nothing back.
TEST_F(DressUpItemTest, OneHatAtATime) {
  StartSalon({{"hat_1", "Hat"}, {"hat_2", "Hat"}, {"hat_3", "Hat"}});
  auto wear = [&](ThumbnailItem* thumb, Vector2 at) {
    Begin(thumb, at);
    Release();
  };
  wear(thumbs[0], DropSpot());
  EXPECT_TRUE(hat->activeSelf());
  EXPECT_FALSE(Shown(thumbs[0]));
  wear(thumbs[1], DropSpot() + Vector2(-50, 40));
  EXPECT_EQ(SpriteName(hat->GetComponent<Image>()), "hat_2");
  EXPECT_NEAR(hat->transform()->position().x, DropSpot().x - 50, 0.01f);
  EXPECT_EQ(Size(hat), SpriteSize(hat->GetComponent<Image>()));
  EXPECT_TRUE(Shown(thumbs[0]));
  EXPECT_FALSE(Shown(thumbs[1]));

  world.Step();
  Appears();
  DragWorn(hat->GetComponent<DragDropItem>(), DropSpot() + Vector2(-50, 40), OffEverything());
  EXPECT_FALSE(hat->activeSelf());
  EXPECT_TRUE(Shown(thumbs[1]));
  EXPECT_EQ(Appears(), 1);

  wear(thumbs[2], DropSpot());
  EXPECT_EQ(Appears(), 0) << "B was showing already";
  EXPECT_TRUE(hat->activeSelf());
  EXPECT_EQ(SpriteName(hat->GetComponent<Image>()), "hat_3");
}

// An item that touched its zone and left it again, or never touched it, wears nothing, leaves
// the face alone and comes back to the strip.
TEST_F(DressUpItemTest, AnItemReleasedOffItsZoneWearsNothing) {
  struct Case {
    const char* name;
    const char* kind;
    const char* zone;
  };
  for (Case c : {Case{"glasses_1", "Sunglasses", nullptr}, Case{"top_02", "DressTop", "DressTop"},
                 Case{"2", "DressBottom", "DressBottom"}}) {
    for (bool touched : {false, true}) {
      SCOPED_TRACE(std::string(c.kind) + (touched ? " touched" : " untouched"));
      StartSalon({{c.name, c.kind}});
      Begin(thumbs[0], touched ? (c.zone ? Over(c.zone, c.kind) : DropSpot()) : OffEverything());
      Drag(OffEverything());
      EXPECT_EQ(VoicesStartedBy([&] { Release(); }), 0);
      EXPECT_TRUE(Shown(thumbs[0]));
      EXPECT_EQ(FaceTrigger(), "Idol");
      EXPECT_FALSE(sunglasses->activeSelf());
      if (c.zone) { EXPECT_EQ(SpriteName(zones[c.zone]), ""); }
    }
  }
}

// A top whose picture ends in 07 flies from the drop point, with the item's pivot, in 0.3 s of
// easeOutBack (past its goal half way), to the zone's start plus entry 7.
TEST_F(DressUpItemTest, ATopSpringsToItsOffsetPlace) {
  StartSalon({{"top_07", "DressTop"}});
  GameObject* top = zoneObjects["DressTop"];
  const Vector2 start = Local(top);
  const Vector2 drop = Over("DressTop", "DressTop") + Vector2(60, 40);
  ItemUser* item = Begin(thumbs[0], drop);
  const Vector2 itemPivot = ScreenParts::Rect(item->gameObject())->pivot();
  Release();
  EXPECT_TRUE(zones["DressTop"]->enabled());
  EXPECT_EQ(SpriteName(zones["DressTop"]), "top_07");
  EXPECT_EQ(ScreenParts::Rect(top)->pivot(), itemPivot);
  EXPECT_EQ(Size(top), SpriteSize(zones["DressTop"]));
  EXPECT_FALSE(Shown(thumbs[0]));
  const auto offset = top->GetComponent<DragSnapItem>()->offsetsByIndex.Find(7);
  ASSERT_TRUE(offset);
  ASSERT_NE(*offset, top->GetComponent<DragSnapItem>()->offsetsByIndex.Find(2).value()) << "entry 7 is its own";
  const Vector2 goal = start + *offset;
  world.StepSeconds(0.15);
  const Vector2 mid = Local(top);
  // Past the goal on the way in from the drop point (below and left of it).
  EXPECT_LT(mid.x, goal.x);
  EXPECT_LT(mid.y, goal.y);
  world.StepSeconds(0.17);
  EXPECT_NEAR(Local(top).x, goal.x, 0.01f);
  EXPECT_NEAR(Local(top).y, goal.y, 0.01f);
}

// A worn top dragged about the drop area flies back in 0.3 s to where it was; let go elsewhere
// it is taken off at once, the zone back at its start, the thumbnail back in the strip. While
// dragged its collider is a fingertip.
TEST_F(DressUpItemTest, AWornTopFliesBackOrComesOff) {
  StartSalon({{"top_02", "DressTop"}});
  GameObject* top = zoneObjects["DressTop"];
  auto* control = top->GetComponent<DragSnapItem>();
  auto* box = top->GetComponent<BoxCollider2D>();
  const Vector2 start = Local(top);
  const Vector2 firstSize = box->size();
  Begin(thumbs[0], Over("DressTop", "DressTop"));
  Release();
  world.StepSeconds(0.4);
  const Vector2 worn = Local(top);

  const Vector2 grab = kEyes + worn + Vector2(30, 20);
  auto e = At(grab);
  control->OnBeginDrag(e);
  EXPECT_EQ(box->size(), Vector2(20, 20));
  EXPECT_NE(top->transform()->parent(), character->transform());
  e = At(grab + Vector2(120, 200));
  control->OnDrag(e);
  Settle();
  control->OnEndDrag(e);
  EXPECT_EQ(box->size(), firstSize);
  EXPECT_EQ(top->transform()->parent(), character->transform());
  // Held by the point under the finger, it flies back to where that point was.
  const Vector2 back = grab - kEyes;
  world.StepSeconds(0.15);
  EXPECT_GT(std::abs(Local(top).y - back.y), 1.f) << "still on its way back";
  world.StepSeconds(0.17);
  EXPECT_NEAR(Local(top).x, back.x, 0.01f);
  EXPECT_NEAR(Local(top).y, back.y, 0.01f);

  Appears();
  e = At(grab);
  control->OnBeginDrag(e);
  e = At(OffEverything());
  control->OnDrag(e);
  Settle();
  control->OnEndDrag(e);
  EXPECT_FALSE(zones["DressTop"]->enabled());
  EXPECT_EQ(Local(top), start);
  EXPECT_TRUE(Shown(thumbs[0]));
  EXPECT_EQ(Appears(), 1);
}

// The eye colour keeps the eyes' size; a bottom or a belt resizes its zone to the picture.
TEST_F(DressUpItemTest, OnlyTheEyeColourKeepsItsZonesSize) {
  struct Case {
    const char* name;
    const char* kind;
    const char* zone;
    bool resized;
  };
  for (Case c : {Case{"3", "EyeColor", "Eyes", false}, Case{"2", "DressBottom", "DressBottom", true},
                 Case{"1", "Waist", "Waist", true}}) {
    SCOPED_TRACE(c.kind);
    StartSalon({{c.name, c.kind}});
    const Vector2 before = Size(zoneObjects[c.zone]);
    ItemUser* item = Begin(thumbs[0], Over(c.zone, c.kind));
    const Image* picture = item->GetComponent<Image>();
    EXPECT_EQ(Size(item->gameObject()) == SpriteSize(picture), c.resized) << "the item too";
    Release();
    EXPECT_FALSE(Shown(thumbs[0]));
    EXPECT_EQ(Size(zoneObjects[c.zone]), c.resized ? SpriteSize(zones[c.zone]) : before);
    world.StepSeconds(0.4);
    for (const Zone& z : kZones) {
      if (std::string(z.name) == c.zone) {
        EXPECT_NEAR(Local(zoneObjects[c.zone]).y, z.at.y, 0.01f) << "back in place";
      }
    }
  }
}

// A wearing release plays one use sound whatever else is playing; a plain zone's new garment
// brings the previous one's thumbnail back.
TEST_F(DressUpItemTest, WearingSoundsAndAPlainZoneReplacement) {
  StartSalon({{"1", "Waist"}, {"3", "Waist"}});
  for (ThumbnailItem* thumb : thumbs) {
    Begin(thumb, Over("Waist", "Waist"));
    const int started = VoicesStartedBy([&] {
      OneShotSound::instance->Play("Sponge", 1, 1);
      ASSERT_TRUE(EffectsPlaying());
      Release();
    });
    EXPECT_EQ(started, 2) << "the sponge and the belt's sound";
    EXPECT_EQ(FaceTrigger(), "Relaxing");
  }
  EXPECT_EQ(SpriteName(zones["Waist"]), "waist_3");
  EXPECT_TRUE(Shown(thumbs[0]));
  EXPECT_FALSE(Shown(thumbs[1]));
}

// A hat that was worn and came back shows again after its next drag ends off the drop area:
// every drag starts with its thumbnail due to come back.
TEST_F(DressUpItemTest, AThumbnailThatCameBackReturnsAfterAReleaseOffTheZone) {
  StartSalon({{"hat_1", "Hat"}, {"hat_2", "Hat"}});
  for (ThumbnailItem* thumb : thumbs) {
    Begin(thumb, DropSpot());
    Release();
  }
  ASSERT_TRUE(Shown(thumbs[0]));
  Begin(thumbs[0], OffEverything());
  Release();
  EXPECT_TRUE(Shown(thumbs[0]));
  EXPECT_EQ(SpriteName(hat->GetComponent<Image>()), "hat_2");
}

}  // namespace
