/*
 * Scales transforms over game time. TweenScale puts a shared state in one list, the hook added by
 * Install steps that list in the Animate phase, and a handle edits or ends the same state. Kill
 * only clears the active flag; the entry leaves the list at the end of the next step. Nothing
 * moves until Install has run.
 */
#include "platform/tween/PopupTween.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace platform {

struct PopupTweenState {
  engine::Ref<engine::Transform> target;
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1, 1, 1};
  float duration = 0;
  float delay = 0;
  float elapsed = 0;  // game seconds since the tween was made
  bool started = false;
  bool active = true;
  PopupEase ease = PopupEase::OutBack;  // the library's default ease
  float overshoot = engine::Easing::kBackOvershoot;
  std::function<void()> onComplete;
};

namespace {
std::vector<std::shared_ptr<PopupTweenState>>& Tweens() {
  static std::vector<std::shared_ptr<PopupTweenState>> list;
  return list;
}
engine::StaticReset resetTweens{[] { Tweens().clear(); }};

// The copied list shares its states with the handles, so a tween killed by an earlier completion
// is skipped in the same pass, while one started there gets its first step next frame.
void StepAll(float dt) {
  auto list = Tweens();  // a completion may start new tweens
  for (auto& s : list) {
    if (!s->active) continue;
    engine::Transform* t = s->target.get();
    if (!t || t->IsDestroying()) {
      s->active = false;  // its object is gone: end without a word
      continue;
    }
    s->elapsed += dt;
    if (s->elapsed < s->delay) continue;
    // The start scale is read when the delay ends, so changes made to the object during the delay
    // are kept as the starting point.
    if (!s->started) {
      s->started = true;
      s->from = t->localScale();
    }
    // With delay 0.1 and duration 0.5, elapsed 0.35 gives p = 0.5. A duration of zero counts as
    // finished and avoids the division.
    float p = s->duration <= 0 ? 1.f : std::min(1.f, (s->elapsed - s->delay) / s->duration);
    if (p >= 1.f) {
      t->SetLocalScale(s->to);
      s->active = false;
      if (s->onComplete) {
        // The copy keeps the function alive if it sets a new OnComplete on its own handle while it
        // runs.
        auto fn = s->onComplete;
        try {
          fn();
        } catch (const std::exception& e) { engine::Log::Errorf("Exception in tween completion: {}", e.what()); }
      }
      continue;
    }
    float k = PopupTween::Evaluate(s->ease, s->overshoot, p);
    t->SetLocalScale(s->from + (s->to - s->from) * k);
  }
  auto& all = Tweens();
  all.erase(std::remove_if(all.begin(), all.end(), [](auto& s) { return !s->active; }), all.end());
}
}  // namespace

PopupTweenHandle& PopupTweenHandle::SetEase(PopupEase ease, float overshoot) {
  if (state) {
    state->ease = ease;
    state->overshoot = overshoot;
  }
  return *this;
}

PopupTweenHandle& PopupTweenHandle::SetDelay(float seconds) {
  // After the start a new delay would shift progress already shown, so it is ignored.
  if (state && !state->started) state->delay = std::max(0.f, seconds);
  return *this;
}

PopupTweenHandle& PopupTweenHandle::OnComplete(std::function<void()> fn) {
  if (state) state->onComplete = std::move(fn);
  return *this;
}

void PopupTweenHandle::Kill() {
  if (state) state->active = false;
}

bool PopupTweenHandle::IsActive() const { return state && state->active; }

PopupTweenHandle PopupTween::TweenScale(engine::Transform* target, const engine::Vector3& to, float seconds) {
  auto s = std::make_shared<PopupTweenState>();
  s->target = target;
  s->to = to;
  s->duration = seconds;
  // Without a target the handle still tests true, but it is inactive and unlisted, so its
  // completion never runs.
  if (!target)
    s->active = false;
  else
    Tweens().push_back(s);
  return PopupTweenHandle(s);
}

float PopupTween::Evaluate(PopupEase ease, float s, float t) {
  switch (ease) {
    // Progress as it is: unlike the shared linear curve, no clamp to 0..1.
    case PopupEase::Linear: return t;
    case PopupEase::InBack: return engine::Easing::InBack(0.f, 1.f, t, s);
    case PopupEase::OutBack: return engine::Easing::OutBack(0.f, 1.f, t, s);
  }
  return t;
}

void PopupTween::Install(engine::EngineCore& core) {
  core.AddPhaseHook(engine::FramePhase::Animate, [] { StepAll(engine::Time::deltaTime()); });
}

int PopupTween::ActiveCount() { return static_cast<int>(Tweens().size()); }

}  // namespace platform
