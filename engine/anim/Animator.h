#pragma once
// Plays an AnimatorController on its object: sprite frames, events by name and transitions,
// advanced in the frame's Animate phase by the game-time step.
//
// Each step: the state's time moves on; events whose time falls in (previous, now] are sent by
// name to the object (once per loop; an entered state's events at 0 fire in its first step); the
// frame for the new time is set; then the first transition whose conditions hold switches to its
// state at time 0 (its first frame is set at once) and consumes its trigger. At most one
// transition per step. A trigger stays set until a transition consumes it or ResetTrigger.
// Switched off (disabled, inactive or destroyed), the animator does nothing at all: no frames, no
// events, no transitions; parameters set meanwhile are kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SpriteFrame.h"
#include "engine/core/Behaviour.h"

namespace engine {

class EngineCore;

class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator, Behaviour)

 public:
  // Shows a frame on the animator's object (ImageFrameApplier, installed with the engine, sets its Image's sprite).
  using FrameApplier = std::function<void(GameObject& object, const SpriteFrame& frame)>;

  Animator() = default;
  // A copy takes the controller and starts afresh from its default state.
  Animator(const Animator& o) : Behaviour(o), controllerValue(o.controllerValue) { Reset(); }

  static void Install(EngineCore& core);
  static void SetFrameApplier(FrameApplier applier);

  const std::shared_ptr<const AnimatorController>& controller() const { return controllerValue; }
  // Restarts from the default state with the parameters at their defaults.
  void SetController(std::shared_ptr<const AnimatorController> c);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Switches to the state at time 0 now (its first frame is set, its events start next step).
  void Play(const std::string& stateName);

  // The state playing ("" before the first step or without a controller).
  std::string CurrentStateName() const;
  bool IsInState(const std::string& stateName) const { return CurrentStateName() == stateName; }
  // Seconds into the current state.
  float StateTime() const { return static_cast<float>(timeNs) / 1e9f; }
  // The frame set last, if any.
  const SpriteFrame* CurrentFrame() const { return hasFrame ? &frame : nullptr; }

  // One step of the given game time (the Animate phase calls it).
  void Advance(std::int64_t stepNs);

  void Awake() override;
  void OnDestroy() override;
  ~Animator() override;

 private:
  void Reset();
  void Enter(int state);
  void ApplyFrame(bool force);
  bool Running() const;
  bool Holds(const AnimatorController::Transition& t) const;
  int ParameterIndex(const std::string& name, AnimatorController::ParameterType type, const char* what) const;

  std::shared_ptr<const AnimatorController> controllerValue;
  std::vector<bool> boolValues;
  std::vector<bool> triggers;
  int state = -1;
  std::int64_t timeNs = 0;
  bool freshState = false;  // events at time 0 of the state are still due
  int frameIndex = -1;
  SpriteFrame frame;
  bool hasFrame = false;
};

}  // namespace engine
