/*
 * Steps the live animators once per frame from a shared registry, which Awake joins and OnDestroy
 * leaves. Advance moves the state's time, sends due events, shows the frame and then tests
 * transitions, which switch through Enter just as Play does. The parameter setters only store
 * values, so a trigger acts when a later transition test reads it. Event handlers run in the
 * middle of a step and may change the animator, so Advance checks its state again around them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct Registry {
  std::vector<Animator*> animators;  // creation order
  Animator::FrameApplier applier;
};

// The reset assigns a whole new Registry, so it drops the frame applier together with the list.
Registry& R() {
  static Registry r;
  static StaticReset reset{[] { r = Registry{}; }};
  return r;
}

// A state that loops a long way in one step fires each event at most this many times.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

void Animator::Install(EngineCore& core) {
  EngineCore* owner = &core;
  core.AddPhaseHook(FramePhase::Animate, [owner] {
    // Works on a copy because handlers run by Advance may create or destroy animators, which edits
    // the registry. An animator added during the pass waits for the next one; one whose Ref has
    // gone null is skipped.
    std::vector<Ref<Animator>> list(R().animators.begin(), R().animators.end());
    for (auto& ref : list)
      if (Animator* a = ref.get()) a->Advance(owner->Clock().DeltaNs());
  });
}

void Animator::SetFrameApplier(FrameApplier applier) { R().applier = std::move(applier); }

void Animator::Awake() {
  auto& list = R().animators;
  if (std::find(list.begin(), list.end(), this) != list.end()) return;
  // Inserts by creation order, not by the order of Awake calls, so the update order stays the same
  // however objects wake.
  auto at = std::upper_bound(list.begin(), list.end(), this, [](const Animator* a, const Animator* b) {
    return a->CreationOrder() < b->CreationOrder();
  });
  list.insert(at, this);
}

void Animator::OnDestroy() {
  auto& list = R().animators;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Covers an animator destroyed without OnDestroy having run; removing one that is already gone
// changes nothing.
Animator::~Animator() { OnDestroy(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controllerValue = std::move(c);
  Reset();
}

// Both vectors get a slot for each parameter whatever its type, so one parameter index fits
// either. State -1 makes the next Advance enter the default state. The last frame is kept, so
// CurrentFrame may still return it until then.
void Animator::Reset() {
  boolValues.clear();
  triggers.clear();
  state = -1;
  timeNs = 0;
  freshState = false;
  frameIndex = -1;
  if (!controllerValue) return;
  for (const auto& p : controllerValue->Parameters()) {
    boolValues.push_back(p.type == AnimatorController::ParameterType::Bool && p.defaultValue);
    triggers.push_back(false);
  }
}

// Returns an index valid for both value vectors, or -1 after a warning. A parameter of the wrong
// type counts as missing, so SetBool on a trigger changes nothing.
int Animator::ParameterIndex(const std::string& name, AnimatorController::ParameterType type, const char* what) const {
  if (!controllerValue) {
    Log::Warningf("Animator.{}(\"{}\") on '{}': no controller", what, name, gameObject() ? gameObject()->name : "");
    return -1;
  }
  int p = controllerValue->FindParameter(name);
  if (p < 0 || controllerValue->Parameters()[static_cast<size_t>(p)].type != type) {
    Log::Warningf("Animator.{} on '{}': parameter '{}' does not exist", what, gameObject() ? gameObject()->name : "",
                  name);
    return -1;
  }
  return p;
}

void Animator::SetTrigger(const std::string& name) {
  int p = ParameterIndex(name, AnimatorController::ParameterType::Trigger, "SetTrigger");
  if (p >= 0) triggers[static_cast<size_t>(p)] = true;
}

void Animator::ResetTrigger(const std::string& name) {
  int p = ParameterIndex(name, AnimatorController::ParameterType::Trigger, "ResetTrigger");
  if (p >= 0) triggers[static_cast<size_t>(p)] = false;
}

void Animator::SetBool(const std::string& name, bool value) {
  int p = ParameterIndex(name, AnimatorController::ParameterType::Bool, "SetBool");
  if (p >= 0) boolValues[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(const std::string& name) const {
  int p = ParameterIndex(name, AnimatorController::ParameterType::Bool, "GetBool");
  return p >= 0 && boolValues[static_cast<size_t>(p)];
}

void Animator::Play(const std::string& stateName) {
  if (!controllerValue) {
    Log::Warningf("Animator.Play(\"{}\") on '{}': no controller", stateName, gameObject() ? gameObject()->name : "");
    return;
  }
  int s = controllerValue->FindState(stateName);
  if (s < 0) {
    Log::Warningf("Animator.Play on '{}': no state '{}'", gameObject() ? gameObject()->name : "", stateName);
    return;
  }
  Enter(s);
}

std::string Animator::CurrentStateName() const {
  return controllerValue && state >= 0 ? controllerValue->States()[static_cast<size_t>(state)].name : std::string();
}

bool Animator::Running() const { return isActiveAndEnabled() && !IsDestroying(); }

void Animator::Enter(int s) {
  state = s;
  timeNs = 0;
  freshState = true;
  // Forced, because the previous state may also have been at frame index 0 and the new picture
  // would then be skipped.
  ApplyFrame(true);
}

void Animator::ApplyFrame(bool force) {
  const auto& st = controllerValue->States()[static_cast<size_t>(state)];
  if (st.frames.empty()) return;
  const auto n = static_cast<std::int64_t>(st.frames.size());
  // The small bias keeps a time that lands on a frame boundary from rounding down a frame.
  auto index = static_cast<std::int64_t>(std::floor(static_cast<double>(timeNs) * st.frameRate / 1e9 + 1e-9));
  // Wraps by the number of frames, not by the state's length. With 5 frames at 12 per second, 0.5
  // s gives index 6: a looping state shows frame 1, any other stays on frame 4.
  index = st.loop ? index % n : std::min(index, n - 1);
  if (!force && index == frameIndex) return;
  frameIndex = static_cast<int>(index);
  frame = st.frames[static_cast<size_t>(index)];
  hasFrame = true;
  if (R().applier && gameObject()) R().applier(*gameObject(), frame);
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
  if (t.trigger >= 0 && !triggers[static_cast<size_t>(t.trigger)]) return false;
  if (t.boolParameter >= 0 && boolValues[static_cast<size_t>(t.boolParameter)] != t.boolValue) return false;
  if (t.exitTime) {
    const auto length = controllerValue->States()[static_cast<size_t>(state)].lengthNs;
    // A looping state's time is never wrapped, so an exit time of 2.5 means two and a half loops.
    // Without looping, time stops at the length and the ratio never passes 1. A zero length counts
    // as already finished.
    const double normalized = length > 0 ? static_cast<double>(timeNs) / static_cast<double>(length) : 1.0;
    if (normalized + 1e-9 < *t.exitTime) return false;
  }
  return true;
}

void Animator::Advance(std::int64_t stepNs) {
  if (!controllerValue || !Running()) return;
  if (state < 0) Enter(controllerValue->DefaultState());
  // This reference also keeps st and the event pointers below alive while handlers run.
  const std::shared_ptr<const AnimatorController> c = controllerValue;  // an event may swap it
  const int playing = state;
  const auto& st = c->States()[static_cast<size_t>(playing)];

  // Time and events.
  const std::int64_t from = timeNs;
  std::int64_t to = from + std::max<std::int64_t>(stepNs, 0);
  if (!st.loop) to = std::min(to, st.lengthNs);
  const bool fromStart = freshState;
  // Cleared before events are sent, so a handler that calls Play can set it again for the state it
  // enters.
  freshState = false;
  timeNs = to;
  if (!st.events.empty()) {
    const std::int64_t L = st.lengthNs;
    struct Due {
      std::int64_t at;
      const AnimatorController::Event* event;
    };
    std::vector<Due> due;
    for (const auto& e : st.events) {
      if (st.loop && L > 0) {
        // Event times e + k·L inside (from, to], or [from, to] for a state just entered.
        std::int64_t k = from <= e.timeNs ? 0 : (from - e.timeNs + L - 1) / L;
        // k starts at the first loop whose event time is not before from. With L 1000, an event at
        // 200 and a step from 900 to 2300, k starts at 1 and the event is due at 1200 and 2200.
        // Occurrences past the cap are dropped, since the next step starts at to.
        for (int n = 0; n < kMaxLoopsPerStep; ++n, ++k) {
          const std::int64_t at = e.timeNs + k * L;
          if (at > to) break;
          if (at > from || (fromStart && at == from)) due.push_back({at, &e});
        }
      } else if ((e.timeNs > from || (fromStart && e.timeNs == from)) && e.timeNs <= to) {
        due.push_back({e.timeNs, &e});
      }
    }
    // Events were gathered one by one across loops, so times such as 200, 1200, 700 must be put in
    // order before sending.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    for (const Due& d : due) {
      if (!Running() || controllerValue != c || state != playing) return;  // switched off or moved on by an event
      gameObject()->SendMessage(d.event->function, d.event->argument);
    }
    // The last handler may have changed things too, and the frame and transitions below belong to
    // the state that was playing.
    if (!Running() || controllerValue != c || state != playing) return;
  }
  ApplyFrame(false);

  // Transitions: from any state first, then the state's own.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : c->Transitions()) {
      if (pass == 0 ? t.from != -1 : t.from != state) continue;
      if (pass == 0 && t.to == state && !t.toSelf) continue;
      if (!Holds(t)) continue;
      if (t.trigger >= 0) triggers[static_cast<size_t>(t.trigger)] = false;
      // Time beyond the exit point is not carried over; the new state starts at 0.
      Enter(t.to);
      return;
    }
  }
}

}  // namespace engine
