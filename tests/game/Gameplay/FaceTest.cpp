#include "Scripts/Gameplay/Face.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SalonFixture.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

const char* const kExpressions[] = {"Surprised", "Happy", "HairDry", "Relaxing"};

class FaceTest : public SalonFixture {
 protected:
  // How many times a sound event has played (the player's next step of it; the build's face
  // events have more steps than any test plays them).
  static int Played(const std::string& event) {
    auto& steps = OneShotSound::instance->soundEventIndexes;
    auto it = steps.find(event + "_0");
    return it == steps.end() ? 0 : it->second;
  }
  static bool VoiceSounding() { return OneShotSound::instance->audioSources.at(1)->isPlaying(); }
  Animator* animator() const { return face->animator.get(); }
  std::string Frame(int n, const std::string& rest) const { return fmt::format("character{:02d}_{}", n, rest); }
};

TEST_F(FaceTest, AnExpressionWhileIdleShowsAtOnceWithItsSoundAndAgainDoesNothing) {
  for (const char* expression : kExpressions) {
    SCOPED_TRACE(expression);
    StartSalon();
    ASSERT_EQ(face->currentTrigger, "Idol");
    OneShotSound::instance->audioSources.at(1)->Stop();  // the last case's voice, from the lasting player
    face->SetTrigger(expression);
    EXPECT_EQ(face->currentTrigger, expression);
    EXPECT_EQ(Played(expression), 1);
    EXPECT_TRUE(VoiceSounding()) << "the character's voice";
    world.Step();
    EXPECT_EQ(animator()->CurrentStateName(), expression);
    world.StepSeconds(0.25);
    const float into = animator()->StateTime();
    face->SetTrigger(expression);
    world.Step();
    EXPECT_EQ(Played(expression), 1) << "no second sound";
    EXPECT_GT(animator()->StateTime(), into) << "the expression goes on, it does not start again";
  }
}

TEST_F(FaceTest, AnotherExpressionWhileOneShowsFollowsOneSecondLaterSilentlyHoweverOftenAsked) {
  StartSalon();
  face->SetTrigger("Surprised");
  const double asked = Time::timeAsDouble();
  // A tool asks every frame.
  ASSERT_TRUE(world.StepUntil(
      [&] {
        face->SetTrigger("Happy");
        return face->currentTrigger == "Happy";
      },
      200));
  EXPECT_NEAR(Time::timeAsDouble() - asked, 1.0, 1.5 / 64);
  EXPECT_EQ(Played("Happy"), 0) << "a deferred expression plays no sound";
  EXPECT_FALSE(VoiceSounding());
  world.Step();
  EXPECT_EQ(animator()->CurrentStateName(), "Happy");
  // The routines of the later requests find Happy set and change nothing: Happy is not restarted.
  float last = animator()->StateTime();
  for (int i = 0; i < 64; ++i) {
    world.Step();
    ASSERT_EQ(animator()->CurrentStateName(), "Happy");
    ASSERT_GT(animator()->StateTime(), last) << "frame " << i;
    last = animator()->StateTime();
  }
  EXPECT_EQ(Played("Happy"), 0);
}

// Only the surprise moves the eyebrows: an expression that cuts into it, and the idle face, put
// them back to rest.
TEST_F(FaceTest, TheEyebrowsRestAgainWhenAnotherExpressionCutsIntoTheSurprise) {
  for (const char* next : {"Happy", "HairDry", "Relaxing", "Idol"}) {
    SCOPED_TRACE(next);
    StartSalon();
    face->SetTrigger("Surprised");
    world.StepSeconds(0.25);  // raised; the change comes before the surprise ends
    ASSERT_EQ(EyebrowFrame(), Frame(1, "eyebrows_02.png"));
    face->SetTrigger(next);
    ASSERT_TRUE(world.StepUntil([&] { return face->currentTrigger == next; }, 100));
    world.Step(2);  // the transition, then the clip's first events
    EXPECT_EQ(EyebrowFrame(), Frame(1, "eyebrows_00.png"));
  }
}

TEST_F(FaceTest, EveryExpressionReturnsToIdleThroughItsIdolEvent) {
  StartSalon();
  for (const char* expression : kExpressions) {
    SCOPED_TRACE(expression);
    face->SetTrigger(expression);
    ASSERT_TRUE(world.StepUntil([&] { return face->currentTrigger == "Idol"; }, 64 * 4));
    world.Step(2);  // the transition, then the idle clip's first event
    EXPECT_EQ(animator()->CurrentStateName(), "Idle");
    EXPECT_TRUE(EyesShown());
    EXPECT_EQ(FaceFrame(), Frame(1, "blink_00.png")) << "back to the neutral face";
  }
  EXPECT_EQ(Played("Surprised"), 1);
  EXPECT_EQ(Played("Relaxing"), 1) << "each expression, asked while idle, sounds";
}

TEST_F(FaceTest, TheLockIgnoresEveryRequestIdolIncluded) {
  StartSalon();
  face->SetTrigger("Surprised");
  face->LockIdol = true;
  for (const char* trigger : {"Relaxing", "Surprised", "HairDry", "Happy", "Idol"}) face->SetTrigger(trigger);
  world.StepSeconds(2.0);  // past every deferral and the clip's own Idol event
  EXPECT_EQ(face->currentTrigger, "Surprised");

  StartSalon();
  face->LockIdol = true;
  face->SetTrigger("Happy");
  world.StepSeconds(1.5);
  EXPECT_EQ(face->currentTrigger, "Idol");
  EXPECT_EQ(Played("Happy"), 0);
}

TEST_F(FaceTest, TheIdolEventLocksTheFaceWhileTheFingerIsDown) {
  StartSalon();
  world.Press({100, 300});
  world.Step();
  face->SetTrigger("Surprised");
  ASSERT_TRUE(world.StepUntil([&] { return face->LockIdol; }, 64 * 3)) << "the clip ends with Idol";
  world.StepSeconds(1.1);  // the face goes back to idle, as Idol asked
  EXPECT_EQ(face->currentTrigger, "Idol");
  face->SetTrigger("HairDry");
  world.StepSeconds(1.1);
  EXPECT_EQ(face->currentTrigger, "Idol") << "ignored while the finger stays down";

  // Released and unlocked (the salon does that on release): requests work again. Without the
  // finger, the Idol event leaves the face unlocked.
  world.Release({100, 300});
  world.Step();
  face->LockIdol = false;
  face->SetTrigger("HairDry");
  EXPECT_EQ(face->currentTrigger, "HairDry");
  ASSERT_TRUE(world.StepUntil([&] { return face->currentTrigger == "Idol"; }, 64 * 4));
  EXPECT_FALSE(face->LockIdol);
}

// The controller dresses the character before the face wakes, so the face keeps the character's
// own smile for the photo; after the freeze nothing on the face moves.
TEST_F(FaceTest, TheFrozenSmileIsTheChosenCharactersAndStaysPut) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    StartSalon(n);
    ASSERT_NE(FaceFrame(), Frame(n, "happyFace")) << "the first frame shows the neutral face";
    face->SetTrigger("HairDry");
    world.StepSeconds(0.5);  // its eyes-shut frame
    ASSERT_FALSE(EyesShown());
    face->FreezeAndSmile();
    EXPECT_EQ(FaceFrame(), Frame(n, "happyFace"));
    EXPECT_TRUE(EyesShown());
    const std::string brows = EyebrowFrame();
    auto* rt = dynamic_cast<RectTransform*>(face->face->transform());
    EXPECT_EQ(rt->sizeDelta(), Vector2(400, 320)) << "at its native size";

    face->SetTrigger("Surprised");
    face->SetTrigger("Idol");
    world.StepSeconds(3.0);
    EXPECT_EQ(FaceFrame(), Frame(n, "happyFace"));
    EXPECT_EQ(EyebrowFrame(), brows);
    EXPECT_TRUE(EyesShown());
  }
}

TEST_F(FaceTest, BackToNormalShowsTheNeutralFaceAndEyebrowsWithTheEyesOpen) {
  StartSalon(4);
  face->Surprised(2);
  face->HairDry(2);
  ASSERT_EQ(EyebrowFrame(), Frame(4, "eyebrows_02.png"));
  ASSERT_FALSE(EyesShown());
  face->BackToNormal();
  EXPECT_EQ(FaceFrame(), Frame(4, "blink_00.png"));
  EXPECT_EQ(EyebrowFrame(), Frame(4, "eyebrows_00.png"));
  EXPECT_TRUE(EyesShown());
}

TEST_F(FaceTest, OnlyFrameTwoOfTheEyeListsHidesTheWhitesAndPupils) {
  StartSalon();
  struct Case {
    std::function<void(int)> show;
    const char* list;
  };
  const Case cases[] = {{[&](int i) { face->HairDry(i); }, "hairDry"},
                        {[&](int i) { face->Relaxing(i); }, "relaxing"},
                        {[&](int i) { face->Happy(i); }, "happy"}};
  for (const Case& c : cases) {
    for (int i : {0, 1, 2, 1}) {
      SCOPED_TRACE(fmt::format("{} {}", c.list, i));
      c.show(i);
      EXPECT_EQ(FaceFrame(), Frame(1, fmt::format("{}_{:02d}.png", c.list, i)));
      EXPECT_EQ(EyesShown(), i != 2);
    }
  }
  face->HairDry(2);
  face->Blink(1);
  EXPECT_FALSE(EyesShown()) << "a blink frame leaves them as they are";
  face->Blink(0);
  EXPECT_TRUE(EyesShown()) << "the open-eyed neutral frame shows them";
}

// Every name of the frame lists, as the face rewrites it, is a frame of the face atlas for every
// character, drawn at its native size with its pivot at the character's point; character 5
// wears character 3's eyebrows.
TEST_F(FaceTest, EveryFrameOfTheListsExistsForEveryCharacterAndStaysInRegister) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    StartSalon(n);
    world.Logs().Clear();
    const Vector2 point = PivotOnScreen(face->face.get());
    EXPECT_LT(glm::distance(point, kEyes), 0.01f) << "the face's pivot is between the eyes";
    const AnimationCollection& lists = face->animationData.animations;
    const int brows = n == 5 ? 3 : n;
    auto check = [&](const AnimationObject& list, const std::function<void(int)>& show) {
      ASSERT_GE(list.frames.size(), 3u);
      for (size_t i = 0; i < list.frames.size(); ++i) {
        const std::string rest = list.frames[i].substr(std::string("character01_").size());
        SCOPED_TRACE(rest);
        show(static_cast<int>(i));
        ASSERT_EQ(FaceFrame(), Frame(n, rest));
        const Image* image = face->face.get();
        EXPECT_EQ(dynamic_cast<RectTransform*>(image->transform())->sizeDelta(), image->sprite->rect().size());
        EXPECT_LT(glm::distance(PivotOnScreen(image), point), 0.01f) << "no jump between frames";
      }
    };
    check(lists.blink, [&](int i) { face->Blink(i); });
    check(lists.happy, [&](int i) { face->Happy(i); });
    check(lists.hairDry, [&](int i) { face->HairDry(i); });
    check(lists.relaxing, [&](int i) { face->Relaxing(i); });
    check(lists.surprised, [&](int i) { face->Surprised(i); });
    ASSERT_EQ(lists.eyebrows.frames.size(), lists.surprised.frames.size()) << "eyebrow i goes with surprised i";
    for (size_t i = 0; i < lists.eyebrows.frames.size(); ++i) {
      face->Surprised(static_cast<int>(i));
      EXPECT_EQ(EyebrowFrame(), Frame(brows, fmt::format("eyebrows_{:02d}.png", i)));
      EXPECT_TRUE(face->eyebrows->enabled());
      EXPECT_LT(glm::distance(PivotOnScreen(face->eyebrows.get()), point), 0.01f);
    }
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0) << world.Logs().Dump();
  }
}

// A frame missing from the atlas: the face keeps the frame it shows, the eyebrows are not drawn
// (an image without a sprite would draw a plain box), and the name is logged.
TEST_F(FaceTest, AMissingFrameIsLoggedAndNoBlankBoxIsDrawn) {
  StartSalon(5);
  auto partial = std::make_shared<SpriteAtlas>("FaceAtlas");
  for (const auto& s : face->faceAtlas->GetSprites())
    if (s->name != "character05_surprised_02.png" && s->name != "character03_eyebrows_02.png") partial->Add(s);
  face->faceAtlas = partial;
  world.Logs().Clear();

  face->Surprised(1);
  face->Surprised(2);
  EXPECT_EQ(FaceFrame(), "character05_surprised_01.png");
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "character05_surprised_02.png"));
  EXPECT_EQ(world.Logs().Count("character05_eyebrows_02.png"), 1) << "the name before character 3 stands in";
  EXPECT_FALSE(face->eyebrows->enabled());
  face->Surprised(1);
  EXPECT_TRUE(face->eyebrows->enabled());
  EXPECT_EQ(EyebrowFrame(), "character03_eyebrows_01.png");

  face->Blink(7);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "No frame 7 in the blink list"));
  EXPECT_EQ(FaceFrame(), "character05_surprised_01.png");
}

TEST_F(FaceTest, AnUnreadableFrameListIsLoggedAndTheFaceKeepsItsFrame) {
  StartSalon();
  GameObject* go = ui::CreateUIObject("OtherFace");
  go->SetActive(false);
  auto* image = go->AddComponent<Image>();
  image->sprite = face->face->sprite;
  auto* other = go->AddComponent<Face>();
  other->face = image;
  other->faceAtlas = face->faceAtlas;
  other->animationsJson = std::make_shared<TextAsset>("FaceAnimations", R"({"animations": {"blink": {"frames": 3}}})");
  go->SetActive(true);
  EXPECT_TRUE(
      world.Logs().Contains(LogLevel::Error, "[Face] Frame list FaceAnimations unreadable: animations.blink.frames"))
      << world.Logs().Dump();
  other->Blink(0);
  EXPECT_EQ(image->sprite, face->face->sprite);
  other->SetTrigger("Happy");  // no animator on it: only the trigger is noted
  EXPECT_EQ(other->currentTrigger, "Happy");
}

TEST_F(FaceTest, ThePendingRequestEndsWithTheFace) {
  StartSalon();
  face->SetTrigger("Surprised");
  face->SetTrigger("Happy");
  Destroy(face->gameObject());
  world.StepSeconds(1.5);
  EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0) << world.Logs().Dump();
}

}  // namespace
