#pragma once
// The small tween library the service layer's popups use: scale tweens with an ease, a start
// delay, kill and a completion callback, in game time.
#include <functional>
#include <memory>

#include "engine/anim/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
class EngineCore;
}  // namespace engine

namespace platform {

enum class PopupEase { Linear, OutBack, InBack };

struct PopupTweenState;

class PopupTweenHandle {
 public:
  PopupTweenHandle() = default;
  explicit PopupTweenHandle(std::shared_ptr<PopupTweenState> s) : state(std::move(s)) {}
  PopupTweenHandle& SetEase(PopupEase ease, float overshoot = engine::Easing::kBackOvershoot);
  PopupTweenHandle& SetDelay(float seconds);
  PopupTweenHandle& OnComplete(std::function<void()> fn);
  // Stops without completing; harmless on a finished or killed tween.
  void Kill();
  bool IsActive() const;
  explicit operator bool() const { return static_cast<bool>(state); }

 private:
  std::shared_ptr<PopupTweenState> state;
};

class PopupTween {
 public:
  static PopupTweenHandle TweenScale(engine::Transform* target, const engine::Vector3& to, float seconds);
  static float Evaluate(PopupEase ease, float overshoot, float t);
  // Advances every tween by the frame's game time (installed with the stand-ins).
  static void Install(engine::EngineCore& core);
  static int ActiveCount();
};

}  // namespace platform
