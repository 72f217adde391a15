// The brushes and sponges of the makeup pages: painting and wiping the face zones, their sounds,
// glitter, the mascara's turn and what a release leaves.
#include "Scripts/Gameplay/MakeupBrush.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ItemFixture.h"
#include "Scripts/Gameplay/BlushBrush.h"
#include "Scripts/Gameplay/Lipstick.h"
#include "Scripts/Gameplay/Mascara.h"
#include "engine/core/Screen.h"

using namespace engine;

namespace {

class MakeupBrushTest : public ItemFixture {
 protected:
  static std::shared_ptr<Sprite> Load(const std::string& path) { return Resources::Load<Sprite>(path); }
  ParticleSystem* Glitter() const {
    auto* brush = dynamic_cast<MakeupBrush*>(ThumbnailItem::itemUser.get());
    return brush ? brush->glitter.get() : nullptr;
  }
  void Silence() {
    OneShotSound::instance->Stop();
    world.Step();
  }
};

struct Brush {
  const char* kind;
  const char* zone;
  const char* colour;  // the sprite of thumbnail "2"
};
const Brush kBrushes[] = {
    {"Lipstick", "Lips", "item_1_2a"},
    {"Mascara", "Eyelashes_L", "item_0_2"},
    {"BlushBrush", "Cheek_L", "item_2_2"},
    {"EyeShadeBrush", "EyeShadow_L", "item_3_2"},
};

// A brush reaching a zone in its own colour paints on from the zone's alpha; in another colour,
// or on a bare zone, its colour goes on from transparent. Each drag event on the zone adds one step.
TEST_F(MakeupBrushTest, ABrushKeepsItsOwnColourAndStartsAnyOtherFromTransparent) {
  struct Start {
    const char* name;
    const char* sprite;  // "" none, "own" the brush's colour, else another colour's path
    float alpha;
    float touched;  // the alpha on contact
  };
  for (const Brush& b : kBrushes) {
    StartSalon({{"2", b.kind}});
    auto* brush = dynamic_cast<MakeupBrush*>(Begin(thumbs[0], OffEverything()));
    ASSERT_NE(brush, nullptr) << b.kind;
    Image* zone = zones[b.zone];
    const float step = brush->fadeAmountOnDrag;
    for (Start s :
         {Start{"own colour", "own", 0.4f, 0.4f},
          Start{"another colour", "GamePlay/panel2_Blush/Items/item_2_5", 0.6f, 0}, Start{"bare", "", 0.8f, 0}}) {
      SCOPED_TRACE(std::string(b.kind) + ", " + s.name);
      Drag(OffEverything());
      const bool own = std::string(s.sprite) == "own";
      zone->sprite = own || !*s.sprite ? nullptr : Load(s.sprite);
      if (own) {
        // Paint it first, then set the alpha the case starts from.
        Drag(Over(b.zone, b.kind));
        Drag(OffEverything());
      }
      zone->color.a = s.alpha;
      Drag(Over(b.zone, b.kind));
      EXPECT_EQ(SpriteName(zone), b.colour);
      EXPECT_FLOAT_EQ(zone->color.a, s.touched);
      Drag(Over(b.zone, b.kind) + Vector2(2, 0), false);
      EXPECT_NEAR(zone->color.a, s.touched + step, 1e-5);
    }
    Release();
  }
}

// 0.015 a step: 66 events give 0.99 and the 67th full colour; 0.007 a step: 143 events to wipe a
// full colour or to paint a fresh mascara.
TEST_F(MakeupBrushTest, TheStepsAddUpToFullAndToNothing) {
  struct Case {
    const char* kind;
    const char* zone;
    float from;
    int toEnd;
    float oneShort;
  };
  for (Case c : {Case{"BlushBrush", "Cheek_L", 0, 67, 0.99f}, Case{"Mascara", "Eyelashes_L", 0, 143, 0.994f},
                 Case{"LipstickSponge", "Lips", 1, 143, 0.006f}}) {
    SCOPED_TRACE(c.kind);
    StartSalon({{"2", c.kind}});
    Begin(thumbs[0], Over(c.zone, c.kind));
    Image* zone = zones[c.zone];
    if (c.from > 0) {
      zone->sprite = Load("GamePlay/panel1_Lipstick/A/item_1_3a");
      zone->color.a = c.from;
    }
    const Vector2 at = Over(c.zone, c.kind);
    for (int i = 0; i < c.toEnd - 1; ++i) Drag(at, false);
    EXPECT_NEAR(zone->color.a, c.oneShort, 1e-4);
    Drag(at, false);
    EXPECT_EQ(zone->color.a, c.from > 0 ? 0.f : 1.f);
    Release();
  }
}

// At full colour a brush still sparkles and sounds but stays at 1; a sponge on a bare zone is
// silent and changes nothing.
TEST_F(MakeupBrushTest, AFullZoneStillSparklesAndABareZoneSilencesTheSponge) {
  StartSalon({{"2", "BlushBrush"}, {"LipstickSponge", "LipstickSponge"}});
  Begin(thumbs[0], Over("Cheek_L", "BlushBrush"));
  Image* cheek = zones["Cheek_L"];
  cheek->color.a = 1;
  EXPECT_FALSE(Glitter()->isPlaying()) << "no glitter before the first stroke";
  Silence();
  int before = Voices();
  Drag(Over("Cheek_L", "BlushBrush"), false);
  EXPECT_EQ(cheek->color.a, 1.f);
  EXPECT_TRUE(Glitter()->isPlaying());
  EXPECT_EQ(Voices() - before, 1);
  Release();

  Begin(thumbs[1], Over("Lips", "LipstickSponge"));
  Image* lips = zones["Lips"];
  lips->color.a = 0;
  Silence();
  before = Voices();
  Drag(Over("Lips", "LipstickSponge"), false);
  EXPECT_EQ(lips->color.a, 0.f);
  EXPECT_EQ(Voices(), before);
  EXPECT_FALSE(EffectsPlaying());
  Release();
}

// A use sound starts only while the effects channel is silent; the face's voice channel does not
// count.
TEST_F(MakeupBrushTest, AUseSoundStartsOnlyOnASilentEffectsChannel) {
  StartSalon({{"2", "Lipstick"}});
  Begin(thumbs[0], Over("Lips", "Lipstick"));
  const Vector2 at = Over("Lips", "Lipstick");
  struct Case {
    const char* playing;  // what sounds before the drag event
    int started;
  };
  for (Case c : {Case{"", 1}, Case{"Sponge", 0}, Case{"Relaxed 1", 1}}) {
    SCOPED_TRACE(c.playing);
    Silence();
    OneShotSound::instance->audioSources[1]->Stop();
    if (*c.playing) OneShotSound::instance->Play(c.playing, 1, 1);
    ASSERT_EQ(OneShotSound::IsVoiceClip(c.playing), std::string(c.playing) == "Relaxed 1");
    const int before = Voices();
    Drag(at, false);
    Drag(at, false);  // the first one's sound is still playing
    EXPECT_EQ(Voices() - before, c.started);
  }
  Release();
}

// Leaving a zone and coming back tests the colour again; a second zone of the tag takes over
// only once the first contact has ended.
TEST_F(MakeupBrushTest, ZonesAreTakenAgainAfterEachContact) {
  StartSalon({{"2", "BlushBrush"}});
  auto* brush = dynamic_cast<BlushBrush*>(Begin(thumbs[0], Over("Cheek_L", "BlushBrush")));
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->cheekBlush.get(), zones["Cheek_L"]);
  Drag(OffEverything());
  EXPECT_FALSE(brush->isInsideCol);
  EXPECT_EQ(brush->cheekBlush.get(), zones["Cheek_L"]) << "kept after the contact";
  zones["Cheek_L"]->sprite = Load("GamePlay/panel2_Blush/Items/item_2_4");
  zones["Cheek_L"]->color.a = 0.7f;
  Drag(Over("Cheek_L", "BlushBrush"));
  EXPECT_EQ(SpriteName(zones["Cheek_L"]), "item_2_2");
  EXPECT_EQ(zones["Cheek_L"]->color.a, 0.f);

  // A second cheek zone under the brush too: the first keeps it until it is left.
  GameObject* extra = AddZone({"CheekExtra", "Cheek", {-158, -40}, {110, 200}});
  Settle();
  EXPECT_EQ(brush->cheekBlush.get(), zones["Cheek_L"]);
  Drag(Over("Cheek_L", "BlushBrush") + Vector2(0, 100));  // on the extra zone only
  EXPECT_TRUE(brush->isInsideCol);
  EXPECT_EQ(brush->cheekBlush.get(), zones["CheekExtra"]);
  Release();
  Destroy(extra);
}

// Off the cheek the blush sponge cuts the rubbing; the other sponges let it run out.
TEST_F(MakeupBrushTest, OnlyTheBlushSpongeCutsItsSoundOnLeaving) {
  struct Case {
    const char* kind;
    const char* zone;
    bool cut;
  };
  for (Case c : {Case{"BlushSponge", "Cheek_L", true}, Case{"LipstickSponge", "Lips", false},
                 Case{"EyeShadeSponge", "EyeShadow_L", false}, Case{"MascaraSponge", "Eyelashes_L", false}}) {
    SCOPED_TRACE(c.kind);
    StartSalon({{"s", c.kind}});
    Begin(thumbs[0], Over(c.zone, c.kind));
    zones[c.zone]->sprite = Load("GamePlay/panel2_Blush/Items/item_2_1");
    zones[c.zone]->color.a = 1;
    Silence();
    Drag(Over(c.zone, c.kind), false);
    ASSERT_TRUE(EffectsPlaying());
    Drag(OffEverything());
    EXPECT_EQ(EffectsPlaying(), !c.cut);
    Release();
  }
}

// The lipstick's wide set is for characters 5 and 6; every other character, and no stored
// choice, takes the small set.
TEST_F(MakeupBrushTest, TheLipstickTakesTheWideSetForCharactersFiveAndSix) {
  StartSalon({{"3", "Lipstick"}});
  for (auto [character, sprite] : {std::pair{0, "item_1_3a"}, std::pair{1, "item_1_3a"}, std::pair{4, "item_1_3a"},
                                   std::pair{5, "item_1_3b"}, std::pair{6, "item_1_3b"}}) {
    SCOPED_TRACE(character);
    if (character)
      Preferences::SetInt("character index", character);
    else
      Preferences::DeleteKey("character index");
    zones["Lips"]->sprite = nullptr;
    Begin(thumbs[0], Over("Lips", "Lipstick"));
    EXPECT_EQ(SpriteName(zones["Lips"]), sprite);
    Release();
  }
}

// The picked colour shows on the lipstick and the mascara from the start of the drag.
TEST_F(MakeupBrushTest, TheLipstickAndTheMascaraShowThePickedColour) {
  StartSalon({{"4", "Lipstick"}, {"5", "Mascara"}});
  for (ThumbnailItem* thumb : thumbs) {
    thumb->image->sprite = Load("Gameplay/Thumbs/blush_" + thumb->gameObject()->name);
    ItemUser* item = Begin(thumb, OffEverything());
    const Image* tip = item->transform()->GetChild(1)->gameObject()->GetComponent<Image>();
    EXPECT_EQ(SpriteName(tip), "blush_" + thumb->gameObject()->name);
    Release();
  }
}

// The mascara turns round while the finger is left of the screen's middle (the width halved
// in whole pixels), at every drag event, on or off the lashes.
TEST_F(MakeupBrushTest, TheMascaraTurnsAtTheScreensMiddle) {
  StartSalon({{"2", "Mascara"}});
  Screen::SetSize(1081, 1920);
  ItemUser* item = Begin(thumbs[0], {900, 1800});
  auto turned = [&] { return std::abs(item->transform()->localRotation().w) < 1e-4f; };
  EXPECT_FALSE(turned());
  for (auto [x, mirrored] : {std::pair{539.9f, true}, std::pair{540.f, false}, std::pair{540.4f, false},
                             std::pair{100.f, true}, std::pair{1000.f, false}}) {
    SCOPED_TRACE(x);
    Drag({x, 1800}, false);
    EXPECT_EQ(turned(), mirrored);
  }
  Drag({300, Over("Eyelashes_L", "Mascara").y}, false);
  EXPECT_TRUE(turned());
  Release();
}

// Released, a brush or sponge is gone with its glitter; the face relaxes only if it was on its
// zone; the thumbnail is back either way.
TEST_F(MakeupBrushTest, AReleaseDestroysTheToolAndBringsTheThumbnailBack) {
  struct Case {
    const char* kind;
    const char* zone;
  };
  for (Case c : {Case{"Lipstick", "Lips"}, Case{"BlushBrush", "Cheek_L"}, Case{"EyeShadeSponge", "EyeShadow_L"}}) {
    for (bool onZone : {false, true}) {
      SCOPED_TRACE(std::string(c.kind) + (onZone ? " on its zone" : " elsewhere"));
      StartSalon({{"2", c.kind}});
      ItemUser* item = Begin(thumbs[0], onZone ? Over(c.zone, c.kind) : OffEverything());
      EXPECT_FALSE(Shown(thumbs[0]));
      Ref<GameObject> tool = item->gameObject();
      Release();
      world.Step();
      EXPECT_EQ(tool.get(), nullptr);
      EXPECT_EQ(FaceTrigger() == "Relaxing", onZone);
      EXPECT_TRUE(Shown(thumbs[0]));
    }
  }
}

// Off its zone a brush's glitter stops and the fluffy brushes rest ("idol").
TEST_F(MakeupBrushTest, LeavingTheZoneStopsTheGlitterAndRestsTheBrush) {
  StartSalon({{"2", "EyeShadeBrush"}});
  ItemUser* item = Begin(thumbs[0], Over("EyeShadow_L", "EyeShadeBrush"));
  Animator* animator = item->GetComponent<Animator>();
  Drag(Over("EyeShadow_L", "EyeShadeBrush"), false);
  EXPECT_TRUE(Glitter()->isPlaying());
  EXPECT_FALSE(animator->GetBool("idol"));
  Drag(OffEverything());
  EXPECT_FALSE(Glitter()->isPlaying());
  EXPECT_TRUE(animator->GetBool("idol"));
  Release();
}

}  // namespace
