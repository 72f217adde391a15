#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "platform/testing/StandInWorld.h"
#include "platform/tween/PopupTween.h"

using platform::PopupEase;
using platform::PopupTween;

namespace {
// A step of 1/64 s is exact in binary, so step counts turn into seconds without rounding: 16 steps
// are 0.25 s.
platform::StandInWorld::Options QuarterSteps() {
  platform::StandInWorld::Options o;
  o.stepNs = 15'625'000;  // 1/64 s
  return o;
}
}  // namespace

TEST(PopupTween, BackOutOvershootsAndLandsOnTheTargetWithOneCompletion) {
  platform::StandInWorld world(QuarterSteps());
  world.StartWithScene("Main", [] {});
  auto* panel = engine::GameObject::Create("panel");
  panel->transform()->SetLocalScale({0, 0, 0});
  int completions = 0;
  float peak = 0;
  PopupTween::TweenScale(panel->transform(), {1, 1, 1}, 0.4f).SetEase(PopupEase::OutBack).OnComplete([&] {
    ++completions;
  });
  // 40 steps are 0.625 s, well past the 0.4 s of the tween, so a second completion would have time
  // to show.
  for (int i = 0; i < 40; ++i) {
    world.Step();
    peak = std::max(peak, panel->transform()->localScale().x);
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.f);
  EXPECT_EQ(completions, 1);
}

TEST(PopupTween, KillStopsWithoutCompletionAndIsHarmlessTwice) {
  platform::StandInWorld world(QuarterSteps());
  world.StartWithScene("Main", [] {});
  auto* panel = engine::GameObject::Create("panel");
  int completions = 0;
  auto h = PopupTween::TweenScale(panel->transform(), {0, 0, 0}, 0.3f).SetEase(PopupEase::InBack).OnComplete([&] {
    ++completions;
  });
  // 8 steps are 0.125 s, so the tween of 0.3 s is stopped part of the way.
  world.Step(8);
  float reached = panel->transform()->localScale().x;
  h.Kill();
  h.Kill();
  // 30 more steps pass the original end, which would move the scale or complete the tween if it
  // were still alive.
  world.Step(30);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, reached);
  // A new tween starts from the scale reached.
  PopupTween::TweenScale(panel->transform(), {1, 1, 1}, 0.25f).SetEase(PopupEase::Linear);
  world.Step(1);
  // One step of 1/64 s is 1/16 of the 0.25 s tween, and the linear ease covers that share of the
  // remaining distance.
  EXPECT_NEAR(panel->transform()->localScale().x, reached + (1 - reached) * (1.f / 16), 1e-5);
}

TEST(PopupTween, DelayHoldsTheStartAndADestroyedTargetEndsSilently) {
  platform::StandInWorld world(QuarterSteps());
  world.StartWithScene("Main", [] {});
  auto* panel = engine::GameObject::Create("panel");
  int completions = 0;
  PopupTween::TweenScale(panel->transform(), {0, 0, 0}, 0.25f).SetDelay(2.f).OnComplete([&] { ++completions; });
  // 127 steps are 1.984 s, so the delay still holds and the scale has not left 1.
  world.Step(127);  // just short of 2 s
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.f);
  engine::Destroy(panel);
  // The total of 167 steps is about 2.61 s, beyond the 2.25 s where delay and tween would have
  // ended.
  world.Step(40);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(PopupTween::ActiveCount(), 0);
  EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
}

TEST(PopupTween, EaseCurvesStartAtZeroAndEndAtOne) {
  for (auto e : {PopupEase::Linear, PopupEase::OutBack, PopupEase::InBack}) {
    EXPECT_NEAR(PopupTween::Evaluate(e, 1.70158f, 0.f), 0.f, 1e-6);
    EXPECT_NEAR(PopupTween::Evaluate(e, 1.70158f, 1.f), 1.f, 1e-6);
  }
  // With the usual back curve this is 0.09 * (2.70158 * 0.3 - 1.70158), about -0.08.
  EXPECT_LT(PopupTween::Evaluate(PopupEase::InBack, 1.70158f, 0.3f), 0.f);  // pulls back first
}
