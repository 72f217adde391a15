#pragma once
// A sprite animator's controller, read from a JSON data file:
//
// {
//   "parameters": [{"name": "appear", "type": "trigger"}, {"name": "Value", "type": "bool", "default": false}],
//   "defaultState": "Idle",                      // the first state when absent
//   "states": [{
//     "name": "Idle", "frameRate": 12, "loop": true,
//     "frames": ["UI/thumb_0", {"atlas": "Atlases/Face", "sprite": "face_01"}],
//     "length": 1.0,                              // seconds; default frames / frameRate, at least the last event
//     "events": [{"time": 0.5, "function": "SetFace", "int": 3}]   // or "float": 1.5, "string": "x", or none
//   }],
//   "transitions": [
//     {"from": "Idle", "to": "Pop", "trigger": "appear"},
//     {"from": "Off", "to": "On", "bool": "Value", "value": true},
//     {"from": "Pop", "to": "Idle", "exitTime": 1.0},   // normalized time of the state
//     {"to": "Happy", "trigger": "Happy"}               // no "from" (or "*"): from any state
//   ]
// }
//
// A transition's conditions (trigger, bool, exit time) must all hold. Transitions from any state
// are tested before the current state's own, each list in file order; one from any state does not
// go to the state already playing unless "toSelf" is true.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SpriteFrame.h"
#include "engine/core/Value.h"

namespace engine {

class AnimatorController {
 public:
  enum class ParameterType { Trigger, Bool };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultValue = false;
  };
  struct Event {
    std::int64_t timeNs = 0;
    std::string function;
    Value argument;
  };
  struct State {
    std::string name;
    float frameRate = 12.0f;
    bool loop = true;
    std::vector<SpriteFrame> frames;
    std::int64_t lengthNs = 0;
    std::vector<Event> events;  // by time, file order among equal times
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    int trigger = -1;  // parameter index
    int boolParameter = -1;
    bool boolValue = true;
    std::optional<float> exitTime;
    bool toSelf = false;
  };

  // Null, with an error that names the place, when the text is not a usable controller.
  static std::shared_ptr<const AnimatorController> FromJson(const std::string& text, const std::string& name = "");
  // The resources' text asset at the path (e.g. "Animators/Face", matched without regard to case),
  // one controller per file. Null and a warning when the file is missing or unusable.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);

  const std::string& name() const { return controllerName; }
  const std::vector<Parameter>& Parameters() const { return parameters; }
  const std::vector<State>& States() const { return states; }
  const std::vector<Transition>& Transitions() const { return transitions; }
  int DefaultState() const { return defaultState; }
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;

 private:
  std::string controllerName;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  int defaultState = 0;
};

}  // namespace engine
