/*
 * Plays particle systems in a test world that moves in fixed steps of 1/64 s and checks how many
 * particles live, where they are and what colour they have. The fixture builds one silent system
 * with no rate, no bursts and a 10 s lifetime, and each test adds only the emission it is about
 * before calling Play. Counts are exact because bursts, rate and lifetime are all set against
 * whole steps.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// 64 of these steps make exactly 1,000,000,000 ns, so times such as 0.5 s and 1 s fall on a step
// and not between two.
constexpr std::int64_t kStep = 15'625'000;  // 1/64 s

struct ParticleFixture : ::testing::Test {
  ParticleSystem* ps = nullptr;
  TestWorld world{TestWorld::Options{.stepNs = kStep}};

  // A system that is not yet playing, so each test sets it up before the first step.
  void SetUp() override {
    world.StartWithScene("Main", [this] {
      auto* go = GameObject::Create("Sparkles");
      ps = go->AddComponent<ParticleSystem>();
      ps->playOnAwake = false;
      // Far longer than the tests run, so a count drops only where a test shortens the lifetime or
      // calls Clear.
      ps->startLifetime = 10.0f;
      ps->rateOverTime = 0.0f;
      ps->duration = 1.0f;
    });
  }
};

TEST_F(ParticleFixture, BurstsFireAtTheirTimesAndAOnceOnlySystemEndsAfterItsDuration) {
  ps->loop = false;
  ps->bursts = {{0.0f, 5}, {0.5f, 3}};
  ps->Play();
  world.Step();
  EXPECT_EQ(ps->particleCount(), 5) << "the burst at 0 fires in the first step";
  // Steps 2 to 31 end at 31/64 s, just short of the second burst; the 32nd reaches 0.5 s and fires
  // it.
  world.Step(30);
  EXPECT_EQ(ps->particleCount(), 5);
  world.Step();  // 0.5 s
  EXPECT_EQ(ps->particleCount(), 8);
  world.Step(31);
  EXPECT_TRUE(ps->isPlaying());
  world.Step();  // 1 s
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive()) << "its particles still live";
  EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(ParticleFixture, TheRateEmitsEvenlyAndALoopStartsAgainWithItsBursts) {
  ps->rateOverTime = 64.0f;
  ps->bursts = {{0.0f, 100}};
  ps->Play();
  world.Step(64);
  // 100 from the burst and one for each of the 64 steps. The 65th step opens the next cycle: 164 +
  // 100 + 1 = 265.
  EXPECT_EQ(ps->particleCount(), 164);
  world.Step();
  EXPECT_EQ(ps->particleCount(), 265) << "the next cycle's burst and one by rate";
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleFixture, StopLetsLiveParticlesFinishAndClearRemovesThem) {
  ps->startLifetime = 0.5f;
  ps->rateOverTime = 64.0f;
  ps->Play();
  // 32 steps are one whole lifetime, so the first particles are about to die while the latest are
  // new. That is why one more step already lowers the count and another 31 empty it.
  world.Step(32);
  ps->Stop();
  const int live = ps->particleCount();
  EXPECT_GT(live, 20);
  EXPECT_TRUE(ps->IsAlive());
  world.Step();
  EXPECT_LT(ps->particleCount(), live) << "no new ones, the oldest die";
  world.Step(31);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  world.Step(10);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->IsAlive()) << "still emitting";
}

TEST_F(ParticleFixture, DirectionTurnsWithTheShapeAndTheObjectAndGravityPullsDown) {
  struct Case {
    const char* what;
    float shapeZ, objectZ, gravity;
    Vector2 direction;
  };
  const Case cases[] = {
      {"up by default", 0, 0, 0, {0, 1}},
      {"shape turned a quarter clockwise: right", -90, 0, 0, {1, 0}},
      {"object turned back: up again", -90, 90, 0, {0, 1}},
      {"shape turned half: down", 180, 0, 0, {0, -1}},
  };
  ps->loop = false;
  ps->duration = 2.0f;
  for (const auto& c : cases) {
    // The 2 s duration outlasts the 65 steps, so the system is still playing when the next case
    // starts. Clear drops the old particle, and Stop before Play starts the time over so that the
    // burst at 0 fires again.
    ps->Clear();
    ps->shape = {.angle = 0, .radius = 0, .rotation = {0, 0, c.shapeZ}};
    ps->transform()->SetEulerAngles({0, 0, c.objectZ});
    ps->startSpeed = 10.0f;
    ps->gravityModifier = c.gravity;
    ps->bursts = {{0.0f, 1}};
    ps->Stop();
    ps->Play();
    world.Step(65);  // emitted in the first step, then 64 steps of motion
    ASSERT_EQ(ps->particleCount(), 1) << c.what;
    const Vector2 p = ps->Particles()[0].position;
    EXPECT_NEAR(p.x, 10.0f * c.direction.x, 1e-3) << c.what;
    EXPECT_NEAR(p.y, 10.0f * c.direction.y, 1e-3) << c.what;
  }
  ps->Clear();
  ps->shape = {.angle = 0, .radius = 0};
  ps->transform()->SetEulerAngles({0, 0, 0});
  ps->gravityModifier = 1.0f;
  ps->Stop();
  ps->Play();
  world.Step(65);
  EXPECT_LT(ps->Particles()[0].position.y, 10.0f - 4.0f) << "about g/2 lower after 1 s";
}

TEST_F(ParticleFixture, StartColoursComeFromTheGradient) {
  ps->startColor = Gradient({{0.0f, Color::Red()}, {1.0f, Color::Blue()}});
  ps->bursts = {{0.0f, 50}};
  ps->Play();
  world.Step();
  ASSERT_EQ(ps->particleCount(), 50);
  float minR = 1, maxR = 0;
  for (const auto& p : ps->Particles()) {
    EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5);
    EXPECT_EQ(p.color.g, 0.0f);
    minR = std::min(minR, p.color.r);
    maxR = std::max(maxR, p.color.r);
  }
  // With 50 particles spread along the gradient, some should land near each end; a single fixed
  // colour would fail one of these bounds.
  EXPECT_LT(minR, 0.2f);
  EXPECT_GT(maxR, 0.8f);
}

// A fixed gradient holds each key's colour from the key before up to its own time, so particles
// take one of the key colours and never a blend.
TEST_F(ParticleFixture, AFixedGradientGivesOnlyKeyColours) {
  const Gradient fixed({{0.5f, Color::Red()}, {1.0f, Color::Blue()}}, Gradient::Mode::Fixed);
  const struct {
    float t;
    Color expected;
  } cases[] = {
      {0.0f, Color::Red()}, {0.5f, Color::Red()}, {0.51f, Color::Blue()}, {1.0f, Color::Blue()}, {2.0f, Color::Blue()}};
  // A key's own time still belongs to it, so 0.5 is red and 0.51 blue; 2.0, past the last key,
  // keeps the last colour.
  for (const auto& c : cases) EXPECT_EQ(fixed.Evaluate(c.t), c.expected) << "at " << c.t;
  EXPECT_EQ(Gradient({{0.5f, Color::Red()}, {1.0f, Color::Blue()}}).Evaluate(0.75f).r, 0.5f)
      << "blending stays the default";

  ps->startColor = fixed;
  ps->bursts = {{0.0f, 60}};
  ps->Play();
  world.Step();
  int reds = 0, blues = 0;
  for (const auto& p : ps->Particles()) {
    reds += p.color == Color::Red();
    blues += p.color == Color::Blue();
  }
  // Colours are compared exactly, so a single blended particle would make the sum fall short of
  // the count.
  EXPECT_EQ(reds + blues, ps->particleCount());
  EXPECT_GT(reds, 10);
  EXPECT_GT(blues, 10);
}

}  // namespace
}  // namespace engine
