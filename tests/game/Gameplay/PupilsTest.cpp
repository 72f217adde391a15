#include "Scripts/Gameplay/Pupils.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SalonFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The pupils of the salon's character, in screen pixels.
class PupilsTest : public SalonFixture {
 protected:
  // The salon's tool loop, which sets the eyes following on its own presses, is off: here the
  // tests say when the eyes follow.
  void StartSalon() {
    SalonFixture::StartSalon();
    manager->SetEnabled(false);
  }
  Transform* pupils() const { return face->pupils->transform(); }
  Vector2 Offset() const {
    Vector3 p = pupils()->position();
    return Vector2(p.x, p.y) - eyes;
  }
  // Puts the character's eyes at a screen point (the pupils' rest point moves with them).
  void EyesAt(Vector2 at) {
    Vector3 p = manager->character->transform()->position();
    manager->character->transform()->SetPosition(Vector3(at.x, at.y, p.z));
    eyes = at;
  }
  // The finger lifts (the test world keeps the pointer across scenes).
  void Lift() {
    world.Release(eyes);
    world.Step();
  }
  // A touch the eyes follow, past its first frame.
  void FollowFrom(Vector2 finger) {
    Pupils::Active = true;
    world.Press(finger);
    world.Step();
  }
  Vector2 eyes = kEyes;
};

void ExpectNear(Vector2 got, Vector2 want, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

TEST_F(PupilsTest, TheySettleWhereTheFingerDrawsThem) {
  struct Case {
    float eyesY;
    Vector2 finger;  // from the eyes
    Vector2 offset;
  };
  const Case cases[] = {
      {1250, {0, -1000}, {0, -25.8f}},  // far below: the downward lean is limited to 430 px of it
      {1250, {0, -200}, {0, -12}},      // below: 0.06 per pixel
      {300, {0, 1000}, {0, 20}},        // above: 0.02 per pixel, unlimited
      {960, {100, 0}, {3.3f, 0}},       // aside: 0.033 per pixel
      {960, {-500, 0}, {-16.5f, 0}},    // far aside: unlimited
      {300, {300, 500}, {9.9f, 10}},    // both at once
      {1250, {-400, -600}, {-13.2f, -25.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("finger {} {}", c.finger.x, c.finger.y));
    StartSalon();
    EyesAt({540, c.eyesY});
    world.Step();
    ExpectNear(Offset(), {0, 0});
    FollowFrom(eyes + c.finger);
    world.StepSeconds(2.0);
    ExpectNear(Offset(), c.offset);
    Lift();
  }
}

TEST_F(PupilsTest, EachFrameCoversAShareOfTheWayThatGrowsWithTheFrameTime) {
  struct Case {
    float timeScale;
    float share;  // of the remaining way, per frame
  };
  // 15 per second of frame time (1/64 s frames), at most the whole way.
  const Case cases[] = {{1, 15.f / 64}, {0.5f, 7.5f / 64}, {8, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    StartSalon();
    Time::SetTimeScale(c.timeScale);
    const Vector2 target{0, -25.8f};
    Pupils::Active = true;
    world.Press(eyes + Vector2(0, -1000));
    world.Step();
    ExpectNear(Offset(), {0, 0});  // the frame of the touch-down
    float remaining = 1;
    for (int frame = 1; frame <= 3; ++frame) {
      world.Step();
      remaining *= 1 - c.share;
      ExpectNear(Offset(), target * (1 - remaining), 0.001f);
    }
    Time::SetTimeScale(1);
    Lift();
  }
}

TEST_F(PupilsTest, OnlyATouchThatTheEyesFollowMovesThem) {
  StartSalon();
  world.Press(eyes + Vector2(300, -300));
  world.StepSeconds(0.5);
  ExpectNear(Offset(), {0, 0});
  Pupils::Active = true;  // set while the finger is already down: they follow from the next frame
  world.Step();
  EXPECT_LT(Offset().y, -1);
}

TEST_F(PupilsTest, TheyGlideBackOnReleaseAndANewTouchStopsTheGlideWhereItIs) {
  StartSalon();
  FollowFrom(eyes + Vector2(400, -800));
  world.StepSeconds(1.0);
  const Vector2 leaned = Offset();
  ASSERT_GT(leaned.x, 10);
  world.Release(eyes + Vector2(400, -800));
  world.Step();
  EXPECT_FALSE(Pupils::Active) << "cleared when the finger lifts";
  world.StepSeconds(0.25);
  ExpectNear(Offset(), {0, 0});

  // Lean again, let go, and touch down again during the glide.
  FollowFrom(eyes + Vector2(400, -800));
  world.StepSeconds(1.0);
  world.Release(eyes + Vector2(400, -800));
  world.Step(3);
  const Vector2 gliding = Offset();
  ASSERT_GT(gliding.x, 0.5f);
  ASSERT_LT(gliding.x, leaned.x);
  Pupils::Active = true;
  world.Press(eyes + Vector2(400, -800));
  world.Step();
  ExpectNear(Offset(), gliding, 0.001f);  // stopped, and not moved in the frame of the touch-down
  world.Release(eyes + Vector2(400, -800));
  world.Step();
  Pupils::Active = false;
  world.Press(eyes + Vector2(400, -800));
  world.StepSeconds(0.25);
  SCOPED_TRACE("a touch the eyes do not follow leaves the glide alone");
  ExpectNear(Offset(), {0, 0}, 0.001f);
}

}  // namespace
