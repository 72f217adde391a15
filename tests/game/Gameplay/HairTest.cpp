/*
 * Drives single strands through the salon's tools and checks what each leaves behind: length,
 * angle, pivot, sprite, tint, bubbles and tweens. A test starts the salon, gets a strand either
 * standing at a screen point or laid out from a record, calls a tool and steps the world until its
 * tweens or delayed calls have run. The cut, the dryer and the soap take their point from the
 * input and not from an argument, so the finger is put down before they are called. The last test
 * covers the sprite set, which is static and shared by the strands.
 */
#include "Scripts/Gameplay/Hair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HairFixture.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

class HairTest : public HairFixture {
 protected:
  // Away from the character: nothing there is over the head.
  static inline const Vector2 kAside{200, 500};

  // Pointer helpers step one frame after the change, so that a tool called next finds the finger
  // in its new place.
  void PressAt(Vector2 p) {
    world.Press(p);
    world.Step();
  }
  void MoveTo(Vector2 p) {
    world.Move(p);
    world.Step();
  }
  // Releases where the finger already is, so that lifting adds no movement of its own.
  void Lift() {
    world.Release(Vector2(Input::mousePosition()));
    world.Step();
  }
  // The angle in the world; LocalZ gives the one relative to the parent, which is the angle the
  // wiggle swings about.
  static float ZAngle(const Hair* hair) { return hair->transform()->eulerAngles().z; }
  static float LocalZ(const Hair* hair) { return hair->transform()->localEulerAngles().z; }
  static int Tweens(const Hair* hair) {
    int n = 0;
    // A tween marked for destruction can still be listed among the components, so it is left out;
    // otherwise a finished tween would look as if it were running.
    for (Lerpix* t : hair->gameObject()->GetComponents<Lerpix>()) n += !t->IsDestroying();
    return n;
  }
  // Angles compared on the circle.
  static float AngleGap(float a, float b) {
    // The fmod lets the inputs lie outside 0 to 360: 350 against -90 differ by 440, which gives
    // 80, the same gap as 350 against 270. The min then takes the shorter way round, so 359 and 1
    // are 2 apart.
    float d = std::fmod(std::fabs(a - b), 360.f);
    return std::min(d, 360.f - d);
  }
  // The length is a percentage of the template's height of 250 units, so the default 80 gives a
  // strand of 200. The position doubles to (0, 240).
  static HairCharacter Record(bool isFront, float rotation, int length = 80) {
    HairCharacter r;
    r.isFront = isFront;
    r.rotation = rotation;
    r.length = length;
    r.position = "{0, 120}";
    r.colorIndex = 3;
    r.style = 1;
    return r;
  }
};

// ---------------------------------------------------------------- cutting

TEST_F(HairTest, ACutTakesAtLeastTenUnitsOrLeavesTheShortestLength) {
  StartHairSalon();
  struct Case {
    float length, fingerY, after;
  };
  // The new length is the finger's height, raised to 60 if it is lower. A cut of less than 10 is
  // refused unless it ends at 60: 65 cut at 62 stays, while 65 cut at 40 loses only 5 and still
  // goes to 60.
  const Case cases[] = {
      {200, 191, 200},                // 9 units: too little
      {200, 190, 190},                // exactly 10
      {200, 30, 60},                  // below the shortest length: cut to it
      {65, 62, 65},                   // 3 units and not to 60
      {65, 40, 60},    {60, 40, 60},  // already the shortest
      {60, 10, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " cut at " << c.fingerY);
    Hair* hair = Standing(kAside, c.length);
    // The finger's y in the strand's local space becomes the new length, so the press is given
    // there and converted to the screen.
    PressAt(OnScreen(hair, {0, c.fingerY}));
    EXPECT_EQ(hair->CutHair(), c.after != c.length);
    // The cut shortens the strand by a tween, so the height is final only once that has run out.
    world.StepSeconds(0.25);
    EXPECT_EQ(hair->Height(), c.after);
    Lift();
    Destroy(hair->gameObject());
  }
}

TEST_F(HairTest, OneCutAtATime) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  PressAt(OnScreen(hair, {0, 150}));
  ASSERT_TRUE(hair->CutHair());
  // While the tween runs the strand is between 200 and 150 long, so a cut at 100 is always large
  // enough: the refusal can come only from the running tween.
  MoveTo(OnScreen(hair, {0, 100}));
  EXPECT_FALSE(hair->CutHair()) << "the first cut's tween still runs";
  world.StepSeconds(0.25);
  EXPECT_EQ(hair->Height(), 150);
  // The finger has not moved since the refusal; the same point now cuts the strand to 100.
  EXPECT_TRUE(hair->CutHair()) << "the next cut, once the first has ended";
  world.StepSeconds(0.25);
  EXPECT_EQ(hair->Height(), 100);
}

// The wiggle's swing ends, the finger has gone: every tween on the strand stops where it is,
// the cut's length tween with it.
TEST_F(HairTest, TheWigglesEndStopsARunningCut) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  PressAt(OnScreen(hair, {0, 120}));
  // The setter starts the wiggle and the cut starts the length tween, so both are on the strand
  // when the finger lifts. The wiggle would go on for as long as the finger rested there, hence
  // the lift before the wait.
  ASSERT_TRUE(hair->SetSmallCurl());
  ASSERT_TRUE(hair->CutHair());
  Lift();
  ASSERT_TRUE(world.StepUntil([&] { return Tweens(hair) == 0; }, 30));
  const float stopped = hair->Height();
  // Strictly between the two lengths: the cut had begun and had not ended. The second reading, 0.3
  // s later, shows that nothing carries it on.
  EXPECT_GT(stopped, 120);
  EXPECT_LT(stopped, 200);
  EXPECT_LT(AngleGap(LocalZ(hair), 0), 1e-3f) << "back at its angle";
  world.StepSeconds(0.3);
  EXPECT_EQ(hair->Height(), stopped);
}

// ---------------------------------------------------------------- the wiggle and the curls

TEST_F(HairTest, AStrandShiversWhileTheFingerRestsOnItAndSettlesWhenItLifts) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  // Tilted first, so that a swing about the strand's own angle can be told from a swing about
  // zero.
  hair->transform()->SetLocalEulerAngles({0, 0, 30});
  PressAt(OnScreen(hair, {0, 100}));
  // The result tells only whether the curl changed. The wiggle starts either way.
  EXPECT_FALSE(hair->SetStraight()) << "already straight";
  EXPECT_EQ(Tweens(hair), 1) << "the wiggle started";
  EXPECT_NEAR(hair->originalAngle, 30, 1e-3f);
  // The limits start at the far ends of the angle range, so the first frame replaces both.
  float lowest = 360, highest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    world.Step();
    lowest = std::min(lowest, LocalZ(hair));
    highest = std::max(highest, LocalZ(hair));
    // Tweens already being destroyed are looked at too, so a leg of the swing that has just ended
    // is checked as well as the one that runs.
    for (Lerpix* t : hair->gameObject()->GetComponents<Lerpix>()) {
      EXPECT_TRUE(t->time == 0.05f || t->time == 0.02f) << t->time;
    }
  }
  EXPECT_EQ(Tweens(hair), 1) << "still shivering after 40 frames";
  // The swing goes 2.5 degrees to each side of 30. The tolerance is wide because the angle is
  // sampled once a frame and a sample can miss the turning point.
  EXPECT_NEAR(lowest, 27.5f, 0.3f);
  EXPECT_NEAR(highest, 32.5f, 0.3f);

  Lift();
  ASSERT_TRUE(world.StepUntil([&] { return Tweens(hair) == 0; }, 10));
  EXPECT_NEAR(LocalZ(hair), 30, 1e-3f);

  // A setter starts no wiggle while another tween turns the strand.
  hair->Shower();
  // Five frames into the shower's turn the strand is well away from 30. If the setter took the
  // angle afresh here, this passing angle would become the one the wiggle settles on.
  world.Step(5);
  ASSERT_GT(AngleGap(LocalZ(hair), 30), 5);
  ASSERT_TRUE(hair->SetBiglCurl());
  EXPECT_NEAR(hair->originalAngle, 30, 1e-3f) << "not taken again";
}

TEST_F(HairTest, CurlSettersSwapSpriteHighlightsAndWidthAndTellWhetherTheStateChanged) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  // With a number set, each change of curl has to find the same number in the new curl's sprites.
  hair->SetHairSprite(7);
  struct Step {
    bool (Hair::*setter)();
    bool changed;
    Hair::CurlState state;
    const char* sprite;
    const char* highlights;
    float width;
  };
  // The rows run on one strand, each from the state the row before left. A new strand is straight,
  // so the first row changes nothing, and the repeated small curl returns false.
  const Step steps[] = {
      {&Hair::SetStraight, false, Hair::CurlState::Straight, "hairSpriteStraight7", "hairSpriteStraightHighlights", 56},
      // Small curls show the highlights named for big curls, drawn for the small curl's shape.
      {&Hair::SetSmallCurl, true, Hair::CurlState::SmallCurl, "hairSpriteSmallCurl7", "hairSpriteBigCurlHighlights",
       64},
      {&Hair::SetSmallCurl, false, Hair::CurlState::SmallCurl, "hairSpriteSmallCurl7", "hairSpriteBigCurlHighlights",
       64},
      {&Hair::SetBiglCurl, true, Hair::CurlState::BigCurl, "hairSpriteBigCurl7", "hairSpriteSmallCurlHighlights", 80},
      {&Hair::SetStraight, true, Hair::CurlState::Straight, "hairSpriteStraight7", "hairSpriteStraightHighlights", 56},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.sprite);
    EXPECT_EQ((hair->*s.setter)(), s.changed);
    EXPECT_EQ(hair->curlState, s.state);
    // Compared only after a change, as a setter that leaves the state alone is not required to set
    // the highlights.
    if (s.changed) { EXPECT_EQ(SpriteOf(hair->highlightsImage.get()), s.highlights); }
    EXPECT_EQ(SpriteOf(hair->hairImage.get()), s.sprite);
    EXPECT_EQ(hair->rectTransform()->rect().width, s.width);
    EXPECT_EQ(hair->Height(), 200) << "the length stays";
  }
}

// ---------------------------------------------------------------- growing and shaving

TEST_F(HairTest, GrowingAddsFiveUpTo295) {
  StartHairSalon();
  struct Case {
    float before, after;
    bool grew;
  };
  // The sum is held between 60 and 295: 292 + 5 is cut back to 295, and 40 goes up to 60, not 45.
  // At 295 nothing is left to add, so the call returns false.
  const Case cases[] = {{60, 65, true}, {200, 205, true}, {292, 295, true}, {295, 295, false}, {40, 60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Hair* hair = Standing(kAside, c.before);
    EXPECT_EQ(hair->GrowHair(), c.grew);
    EXPECT_EQ(hair->Height(), c.after);
    // Growing has to renew the pivot as well, since it depends on the height: at 205 it is 0.1 -
    // 145 x 0.05 / 235, about 0.069.
    EXPECT_FLOAT_EQ(hair->rectTransform()->pivot().y, 0.1f - (c.after - 60) * 0.05f / 235);
    Destroy(hair->gameObject());
  }
}

// Shaving puts a strand first in its layer, upright; growing back puts it just after the last
// strand without length (itself included) and turns it back as it was shaved.
TEST_F(HairTest, AShavedStrandGrowsBackTo60WithItsRotationAndItsPlaceInTheLayer) {
  StartHairSalon();
  struct Case {
    std::vector<int> shaved;  // in this order
    int grown;
    const char* order;  // the layer's children after the growth
  };
  // Shaving B and then C turns ABCD into CBAD. The last strand without length is then at index 1,
  // so the grown one is taken out and put in at index 2: C gives BACD, B gives CABD. With C alone
  // shaved, CABD becomes ACBD.
  const Case cases[] = {
      {{2}, 2, "ACBD"},     // the only strand without length moves one place later
      {{1, 2}, 2, "BACD"},  // behind B, the other shaved strand
      {{1, 2}, 1, "CABD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::vector<Hair*> strands;
    for (int i = 0; i < 4; ++i) {
      // Each strand gets a different rotation, 20 to 80, so one that grew back with another's
      // angle would be noticed.
      strands.push_back(LaidOut(Record(false, 20.f * (i + 1))));
      strands.back()->gameObject()->name = std::string(1, char('A' + i));
    }
    for (int i : c.shaved) {
      ASSERT_TRUE(strands[i]->ShaveHair());
      EXPECT_EQ(strands[i]->transform()->GetSiblingIndex(), 0);
      EXPECT_LT(AngleGap(ZAngle(strands[i]), 0), 1e-3f) << "upright while shaved";
    }
    Hair* grown = strands[c.grown];
    ASSERT_TRUE(grown->GrowHair());
    EXPECT_EQ(grown->Height(), 60);
    // The record's angle runs the other way from the world's: C is laid out with 60 and stands at
    // 300.
    EXPECT_LT(AngleGap(ZAngle(grown), 360 - 20.f * (c.grown + 1)), 1e-3f);
    std::string order;
    for (Transform* child : back->Children()) order += child->gameObject()->name;
    EXPECT_EQ(order, c.order);
    // The strands have to be out of the layer before the next case, whose index and order checks
    // count its children.
    for (Hair* h : strands) Destroy(h->gameObject());
    world.Step();
  }
}

// The razor saves no rotation when it takes hair away: a strand never shaved grows back as it
// was laid out, not as the dryer left it.
TEST_F(HairTest, ARazorCutStrandNeverShavedGrowsBackWithItsLaidOutRotation) {
  StartHairSalon();
  Hair* hair = LaidOut(Record(false, 30));
  const float laidOut = ZAngle(hair);
  ASSERT_LT(AngleGap(laidOut, 330), 1e-3f);
  // The finger is put to the strand's side because the dryer turns the tip away from it, which
  // takes the strand well off its laid-out 330.
  PressAt(OnScreen(hair, {300, 0}));
  hair->SetHairDrayer();
  const float dried = ZAngle(hair);
  ASSERT_GT(AngleGap(dried, laidOut), 10);

  // Unlike ShaveHair, the razor leaves the angle as it finds it. GrowHair then turns the strand to
  // the angle kept since LayOut, which is why the dryer's turn is lost.
  ASSERT_TRUE(hair->RazorShaveHair());
  EXPECT_EQ(hair->Height(), 0);
  EXPECT_LT(AngleGap(ZAngle(hair), dried), 1e-3f) << "neither saved nor reset";
  ASSERT_TRUE(hair->GrowHair());
  EXPECT_EQ(hair->Height(), 60);
  EXPECT_LT(AngleGap(ZAngle(hair), laidOut), 1e-3f);
}

TEST_F(HairTest, StubbleShowsOnlyWhereTheShaveWasOverTheHeadAndTheRazorTakesItAway) {
  StartHairSalon();
  struct Case {
    const char* where;
    Vector2 at;
    bool stubble;
  };
  // The head's collider runs from 100 to 330 above the eyes, so 200 above them is inside it.
  const Case cases[] = {{"over the head", kEyes + Vector2(0, 200), true}, {"beside the head", kAside, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Hair* hair = Standing(c.at, 150);
    hair->SetHairSprite(5);
    ASSERT_TRUE(hair->ShaveHair());
    EXPECT_EQ(hair->Height(), 0);
    EXPECT_EQ(hair->bristleImage->enabled(), c.stubble);
    EXPECT_FALSE(hair->ShaveHair()) << "nothing left to shave";

    // The razor on stubble takes the stubble only; then there is nothing left for it.
    EXPECT_EQ(hair->RazorShaveHair(), c.stubble);
    EXPECT_FALSE(hair->bristleImage->enabled());
    EXPECT_EQ(hair->Height(), 0);
    EXPECT_FALSE(hair->RazorShaveHair());

    ASSERT_TRUE(hair->GrowHair());
    EXPECT_FALSE(hair->bristleImage->enabled());
    Destroy(hair->gameObject());
  }
}

TEST_F(HairTest, AStrandWithoutLengthRefusesTheToolsButTheLengthener) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 150);
  hair->transform()->SetLocalScale({1, 1, 1});
  ASSERT_TRUE(hair->ShaveHair());
  const Quaternion rotation = hair->transform()->rotation();
  // The finger is off the strand's axis, so a dryer that still worked would turn the strand and
  // fail the rotation check below.
  PressAt(OnScreen(hair, {40, 10}));
  EXPECT_FALSE(hair->CutHair());
  EXPECT_FALSE(hair->ShaveHair());
  EXPECT_FALSE(hair->RazorShaveHair());
  // On a strand with length, Soap adds bubbles and DragHair schedules their removal. An empty list
  // and no pending call therefore show that both were refused.
  for (int i = 0; i < 10; ++i) {
    hair->DragHair({40, 30});
    hair->SetHairDrayer();
    hair->Soap();
  }
  EXPECT_TRUE(hair->bubbleClones.empty());
  EXPECT_FALSE(hair->IsInvoking("RemoveBubblesAnim"));
  EXPECT_EQ(hair->transform()->rotation(), rotation);
  EXPECT_EQ(hair->transform()->localScale(), Vector3(1, 1, 1)) << "not flipped";
  world.StepSeconds(0.5);
  EXPECT_EQ(hair->Height(), 0);
  EXPECT_TRUE(hair->GrowHair());
  EXPECT_EQ(hair->Height(), 60);
}

// ---------------------------------------------------------------- colour and sprites

TEST_F(HairTest, NumberedSpritesAndTints) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  // The numbered sprites run from 0 to 20, so 25 is brought down to 20.
  hair->SetHairSprite(25);
  EXPECT_EQ(hair->currentSpriteNumber, 20);
  EXPECT_EQ(SpriteOf(hair->hairImage.get()), "hairSpriteStraight20");
  EXPECT_EQ(hair->hairImage->color, Color::White());
  const auto& texture = hair->hairImage->sprite->texture();
  EXPECT_EQ(hair->bristleImage->color, texture->GetPixel(texture->width() / 2, texture->height() - 230))
      << "the stubble takes the hair's colour at the root";

  // 25 is not the stored 20: asked again, it is set again.
  hair->hairImage->color = Color(1, 0, 0, 1);
  hair->SetHairSprite(25);
  EXPECT_EQ(hair->hairImage->color, Color::White());

  // The colour already shown changes nothing, the numbered sprite stays.
  hair->SetHairColor(Color::White());
  EXPECT_EQ(hair->currentSpriteNumber, 20);
  EXPECT_EQ(SpriteOf(hair->hairImage.get()), "hairSpriteStraight20");

  const Color pink(1, 0.5f, 0.7f, 1);
  // A colour is shown by tinting sprite 0, so the number falls back to 0, and hair and stubble
  // both take the tint.
  hair->SetHairColor(pink);
  EXPECT_EQ(hair->currentSpriteNumber, 0);
  EXPECT_EQ(SpriteOf(hair->hairImage.get()), "hairSpriteStraight0");
  EXPECT_EQ(hair->hairImage->color, pink);
  EXPECT_EQ(hair->bristleImage->color, pink);
  EXPECT_EQ(hair->highlightsImage->color, Color::White()) << "highlights keep their colour";

  // Sprite 0 is already shown, tinted: asking for it keeps the tint.
  hair->SetHairSprite(0);
  EXPECT_EQ(hair->hairImage->color, pink);

  ASSERT_TRUE(hair->SetBiglCurl());
  hair->SetHairSprite(9);
  EXPECT_EQ(SpriteOf(hair->hairImage.get()), "hairSpriteBigCurl9") << "of the strand's curl state";
}

// ---------------------------------------------------------------- comb, dryer, shower

TEST_F(HairTest, CombAndDryerTurnTheStrand) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  // Rightward drag: the tip turns toward -90 degrees by |delta| x 0.1 x the frame time of it.
  PressAt(kAside);
  // The drag gives the fraction of the way to turn, here from 0 toward -90. With a frame of 0.02 s
  // it is 100 x 0.1 x 0.02 = 0.2, a turn of 18 degrees.
  const float t = 100 * Hair::DRAG_SPEED * Time::deltaTime();
  hair->DragHair({100, 0});
  EXPECT_LT(AngleGap(ZAngle(hair), -90 * t), 1e-3f);
  // A long drag in one frame turns it all the way.
  hair->DragHair({0, -5000});
  // The fraction for 5000 units is far above 1 and is capped there, so the strand stops on 180 and
  // does not swing past it.
  EXPECT_LT(AngleGap(ZAngle(hair), 180), 1e-3f);
  hair->DragHair({0, 0});
  EXPECT_LT(AngleGap(ZAngle(hair), 180), 1e-3f) << "no movement, no turn";

  struct Case {
    Vector2 pointer;
    float z;  // the tip points away from the dryer
  };
  // At 0 the tip points up, and angles grow anticlockwise. A dryer on the right sends the tip
  // left, 90; one up and to the right sends it down and left, 135.
  const Case cases[] = {{{100, 0}, 90}, {{0, 100}, 180}, {{-100, 0}, 270}, {{0, -100}, 0}, {{100, 100}, 135}};
  for (const Case& c : cases) {
    MoveTo(kAside + c.pointer);
    hair->SetHairDrayer();
    EXPECT_LT(AngleGap(ZAngle(hair), c.z), 1e-3f) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST_F(HairTest, TheShowerTurnsTheStrandDownAndPopsItsBubbles) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  PressAt(OnScreen(hair, {0, 100}));
  for (int i = 0; i < 3; ++i) hair->Soap();
  // Copied before the shower empties the strand's list. The bubbles outlive that list while they
  // shrink, and a Ref turns false once its object is destroyed.
  std::vector<Ref<GameObject>> bubbles(hair->bubbleClones.begin(), hair->bubbleClones.end());
  world.StepSeconds(0.3);
  hair->Shower();
  EXPECT_TRUE(hair->bubbleClones.empty());
  // Three looks after the shower: at 0.15 s the bubbles are shrinking, at 0.4 s they are gone, and
  // at 0.6 s the strand has finished turning down.
  world.StepSeconds(0.15);
  for (auto& b : bubbles) {
    ASSERT_TRUE(b);
    EXPECT_LT(b->transform()->localScale().x, 0.9f) << "shrinking";
  }
  world.StepSeconds(0.25);
  for (auto& b : bubbles) EXPECT_FALSE(b) << "gone 0.2 s after";
  world.StepSeconds(0.2);
  EXPECT_LT(AngleGap(ZAngle(hair), 180), 1e-3f);
}

// ---------------------------------------------------------------- soap

TEST_F(HairTest, TheTwelfthBubbleTakesTheOldestAwayASecondLater) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  PressAt(OnScreen(hair, {0, 100}));
  hair->Soap();
  Ref<GameObject> oldest = hair->bubbleClones.front();
  ASSERT_TRUE(oldest);
  EXPECT_TRUE(oldest->transform()->IsChildOf(hair->transform()));
  const float size = dynamic_cast<RectTransform*>(oldest->transform())->sizeDelta().x;
  EXPECT_TRUE(size == 38 || size == 28 || size == 18) << size;
  // Up to 100 on each axis puts the farthest bubble on the diagonal, about 141.4 away.
  EXPECT_LT(glm::distance(Vector2(oldest->transform()->position()), Vector2(Input::mousePosition())), 142)
      << "within 100 on each axis of the finger";

  for (int i = 0; i < 10; ++i) hair->Soap();
  EXPECT_EQ(hair->bubbleClones.size(), 11u);
  EXPECT_EQ(hair->bubbleClones.front().get(), oldest.get());
  // The oldest leaves the list at once, but its object stays for about a second, so it is looked
  // for at 0.9 s and again at 1.1 s.
  hair->Soap();
  EXPECT_EQ(hair->bubbleClones.size(), 11u) << "at most 11 stay";
  EXPECT_NE(hair->bubbleClones.front().get(), oldest.get());
  world.StepSeconds(0.9);
  EXPECT_TRUE(oldest);
  world.StepSeconds(0.2);
  EXPECT_FALSE(oldest);
}

TEST_F(HairTest, BackStrandsGetNoBubblesWhereTheFingerIsOverTheHead) {
  StartHairSalon();
  struct Case {
    bool isFront;
    Vector2 finger;
    bool bubble;
  };
  // A finger 250 above the eyes is within the head's collider. The last row is 400 to the side,
  // beyond its half width of 250, so there a back strand gets its bubble.
  const Case cases[] = {{false, kEyes + Vector2(0, 250), false},
                        {true, kEyes + Vector2(0, 250), true},
                        {false, kEyes + Vector2(400, 250), true}};
  for (const Case& c : cases) {
    Hair* hair = Standing(c.finger, 200, c.isFront);
    PressAt(c.finger);
    hair->Soap();
    EXPECT_EQ(hair->bubbleClones.size(), c.bubble ? 1u : 0u) << c.isFront << " " << c.finger.x;
    Lift();
    Destroy(hair->gameObject());
  }
}

// Each comb or towel stroke schedules its own removal of the bubbles, half a second on.
TEST_F(HairTest, EveryDragSchedulesTheBubblesRemovalHalfASecondLater) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  PressAt(OnScreen(hair, {0, 100}));
  hair->Soap();
  // The strokes come at 0 and 0.3 s, so their removals fall due at 0.5 and 0.8 s. The bubble
  // soaped at 0.55 s is still there at 0.75 s and gone by 0.9 s: the second stroke's removal takes
  // it, although it was made after that stroke.
  hair->DragHair({10, 0});
  world.StepSeconds(0.3);
  hair->Soap();
  hair->DragHair({10, 0});
  EXPECT_EQ(hair->bubbleClones.size(), 2u);
  world.StepSeconds(0.25);  // the first stroke's removal: both bubbles
  EXPECT_TRUE(hair->bubbleClones.empty());
  hair->Soap();
  world.StepSeconds(0.2);
  EXPECT_EQ(hair->bubbleClones.size(), 1u);
  world.StepSeconds(0.15);  // the second stroke's
  EXPECT_TRUE(hair->bubbleClones.empty());
  EXPECT_FALSE(hair->IsInvoking("RemoveBubblesAnim"));
}

// ---------------------------------------------------------------- layout and pivot

TEST_F(HairTest, LayOutPlacesTheStrandFromItsRecord) {
  StartHairSalon();
  HairCharacter r;
  r.position = "{-20.5, 61}";
  r.rotation = 90;
  r.length = 50;
  // With index 0 the strand takes its tint from r, g and b, so 51 gives 51 / 255 = 0.2. The index
  // of 12 further down picks a numbered sprite instead.
  r.colorIndex = 0;
  r.r = 255;
  r.g = 0;
  r.b = 51;
  r.style = 2;
  r.isFront = true;
  Hair* hair = LaidOut(r);
  EXPECT_EQ(Vector2(hair->transform()->localPosition()), Vector2(-41, 122));
  EXPECT_LT(AngleGap(ZAngle(hair), 270), 1e-3f) << "the tip points right";
  EXPECT_EQ(hair->Height(), 125) << "half the template's height";
  EXPECT_EQ(hair->hairImage->color, Color(1, 0, 0.2f, 1));
  EXPECT_EQ(hair->curlState, Hair::CurlState::SmallCurl);

  HairCharacter shaved = r;
  // State 1 lays the strand out without length, but its rotation is kept for growing back.
  shaved.state = 1;
  shaved.colorIndex = 12;
  shaved.style = 7;  // not a state: the template's stays
  Hair* bald = LaidOut(shaved);
  EXPECT_EQ(bald->Height(), 0);
  EXPECT_EQ(bald->currentSpriteNumber, 12);
  EXPECT_EQ(bald->curlState, Hair::CurlState::Straight);
  ASSERT_TRUE(bald->GrowHair());
  EXPECT_LT(AngleGap(ZAngle(bald), 270), 1e-3f) << "grows back as laid out";
}

TEST_F(HairTest, ThePivotRunsFrom0Point1At60To0Point05At295) {
  StartHairSalon();
  struct Case {
    float height, pivot;
  };
  // The pivot follows one straight line and is not held at its ends: 177.5 lies halfway and gives
  // 0.075, a height of 0 gives about 0.113, and 325 gives about 0.044.
  const Case cases[] = {
      {60, 0.1f}, {295, 0.05f}, {177.5f, 0.075f}, {0, 0.1f + 60 * 0.05f / 235}, {325, 0.05f - 30 * 0.05f / 235}};
  Hair* hair = Standing(kAside, 100);
  const float x = hair->rectTransform()->pivot().x;
  for (const Case& c : cases) {
    hair->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, c.height);
    hair->SetPivot();
    EXPECT_NEAR(hair->rectTransform()->pivot().y, c.pivot, 1e-6f) << c.height;
    EXPECT_EQ(hair->rectTransform()->pivot().x, x);
  }
}

// A copy of a strand, as the falling piece of a cut: only the cut-off tip shows, pivoted at its
// middle, and it fades away.
TEST_F(HairTest, TheFallingPieceShowsTheCutOffTipAndFades) {
  StartHairSalon();
  Hair* hair = Standing(kAside, 200);
  hair->SetHairColor(Color(0.2f, 0.4f, 0.6f, 1));
  Hair* piece = Instantiate(hair, manager->screen.get());
  // A strand of 200 cut at 50 loses its upper 150, so the piece shows 150 / 200 = 0.75 of the
  // picture.
  piece->SetFillAmount(200, 50);
  EXPECT_FLOAT_EQ(piece->hairImage->fillAmount, 0.75f);
  EXPECT_FLOAT_EQ(piece->highlightsImage->fillAmount, 0.75f);
  EXPECT_EQ(piece->hairImage->fillOrigin, static_cast<int>(Image::OriginVertical::Top)) << "filled from the tip";
  // Needs the fill set first: the visible part runs from 0.25 to 1 of the height, and its middle
  // is 0.625.
  piece->SetPivotInFillCenter();
  EXPECT_FLOAT_EQ(piece->rectTransform()->pivot().y, 0.625f);
  EXPECT_EQ(hair->hairImage->fillAmount, 1) << "the strand itself is whole";

  // The two times add up to 0.75 s, so the fade has not begun at 0.2 s and is over at 0.9 s. Only
  // the alpha falls; the tint stays.
  piece->FadeOut(0.5f, 0.25f);
  world.StepSeconds(0.2);
  EXPECT_EQ(piece->hairImage->color.a, 1) << "waits out its delay";
  world.StepSeconds(0.7);
  EXPECT_EQ(piece->hairImage->color, Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_EQ(piece->highlightsImage->color, Color(1, 1, 1, 0));
}

// ---------------------------------------------------------------- the sprite set

// The first strand's first frame loads the sprites; strands made before the load has ended
// (even by its own subscribers) share that one load, and the event comes once.
TEST_F(HairTest, TheSpritesLoadOnceWithTheFirstStrand) {
  StartHairSalon();
  // The strands load the sprites in their first frame, so starting the salon alone loads nothing.
  EXPECT_FALSE(Hair::isInit);
  EXPECT_FALSE(Hair::IsLoadedHairResources());

  int raised = 0;
  Hair* madeInside = nullptr;
  Hair::OnLoadHairResources.Add([&] {
    ++raised;
    EXPECT_TRUE(Hair::isInit);
    EXPECT_FALSE(Hair::IsLoadedHairResources()) << "still false while the subscribers run";
    EXPECT_EQ(Hair::hairSpriteStraights.size(), 22u);
    // isInit is already set when the event is raised, so a strand made in here starts no load of
    // its own, which would raise the event again.
    madeInside = NewStrand(true);
  });
  Hair* first = NewStrand(false);
  Hair* second = NewStrand(true);
  world.Step();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Hair::IsLoadedHairResources());
  ASSERT_NE(madeInside, nullptr);
  // These frames give the strand made inside the event its first frame, and the next one comes
  // after the load has ended. Neither may raise the event.
  world.Step(3);
  NewStrand(false);
  world.Step();
  EXPECT_EQ(raised, 1) << "once per process";

  // Each list holds sprites 0 to 20 followed by the highlights, 22 in all. They must be in number
  // order, since the sprite number is the index; sorted as text, 10 would come before 2.
  for (auto* sprites : {&Hair::hairSpriteStraights, &Hair::hairSpriteSmallCurls, &Hair::hairSpriteBigCurls}) {
    ASSERT_EQ(sprites->size(), 22u);
    EXPECT_EQ(sprites->at(9)->name.back(), '9');
    EXPECT_EQ(sprites->at(10)->name.substr(sprites->at(10)->name.size() - 2), "10");
    EXPECT_TRUE(sprites->back()->name.ends_with("Highlights"));
  }
  EXPECT_EQ(Hair::hairSpriteSmallCurlHighlights->name, "hairSpriteSmallCurlHighlights");
  ASSERT_NE(Hair::bubble, nullptr);
  for (Hair* h : {first, second, madeInside}) {
    h->SetHairSprite(4);
    EXPECT_EQ(h->hairImage->sprite, Hair::hairSpriteStraights[4]) << "one shared sprite";
  }
}

}  // namespace
