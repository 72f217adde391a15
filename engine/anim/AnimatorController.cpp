/*
 * Parses a controller's JSON into an immutable object that many animators can share, and caches it
 * per text asset. FromJson reads parameters, then states, then the default state and transitions,
 * because the later parts refer to the earlier ones by name and are stored as indices. The small
 * readers at the top check one value each and throw Bad with the place of the mistake. FromJson
 * catches that, logs it and returns null, so a half-built controller never gets out. Animator
 * relies on these checks and indexes states and parameters without testing again.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries a message about wrong content from any depth of the parsing up to FromJson, apart from
// the JSON library's own exceptions.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An entry that is not an object finds no key either, so a plain number in the states array is
// reported as a missing name. The result refers into j, which must outlive it.
const json& Field(const json& j, const char* key, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) throw Bad(where + "." + key + ": missing");
  return *it;
}

std::string Text(const json& j, const std::string& where) {
  if (!j.is_string()) throw Bad(where + ": expected text");
  return j.get<std::string>();
}

double Number(const json& j, const std::string& where) {
  if (!j.is_number()) throw Bad(where + ": expected a number");
  return j.get<double>();
}

bool Flag(const json& j, const std::string& where) {
  if (!j.is_boolean()) throw Bad(where + ": expected true or false");
  return j.get<bool>();
}

// Times and lengths are kept in nanoseconds of the engine's clock; a day is far beyond any clip,
// and well inside what the clock's 64 bits hold.
constexpr double kMaxSeconds = 86400.0;
constexpr float kMaxFrameRate = 1000.0f;

// Rounds to the nearest nanosecond, so 1/12 s becomes 83333333. Callers limit the range first, as
// llround has no usable result for values beyond 64 bits.
std::int64_t SecondsToNs(double s) { return static_cast<std::int64_t>(std::llround(s * 1e9)); }

// A time or length in seconds: not negative, at most a day.
double Seconds(const json& j, const std::string& where) {
  const double s = Number(j, where);
  if (s < 0) throw Bad(where + ": must not be negative");
  if (!(s <= kMaxSeconds)) throw Bad(where + ": must be at most a day (86400 s)");
  return s;
}

}  // namespace

// Exact, case-sensitive match. FromJson also calls this while the list is still growing, to detect
// duplicates.
int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& text,
                                                                       const std::string& name) {
  auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
  c->controllerName = name;
  try {
    const json root = json::parse(text);
    if (!root.is_object()) throw Bad("expected an object");
    if (auto it = root.find("parameters"); it != root.end()) {
      if (!it->is_array()) throw Bad("parameters: expected an array");
      for (size_t i = 0; i < it->size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        const json& p = (*it)[i];
        Parameter param;
        param.name = Text(Field(p, "name", where), where + ".name");
        const std::string type = Text(Field(p, "type", where), where + ".type");
        if (type == "trigger")
          param.type = ParameterType::Trigger;
        else if (type == "bool")
          param.type = ParameterType::Bool;
        else
          throw Bad(where + ".type: expected \"trigger\" or \"bool\", got \"" + type + "\"");
        // Accepted for a trigger as well, but Animator::Reset starts triggers unset whatever it
        // says.
        if (auto d = p.find("default"); d != p.end()) param.defaultValue = Flag(*d, where + ".default");
        if (c->FindParameter(param.name) >= 0) throw Bad(where + ": a second parameter \"" + param.name + "\"");
        c->parameters.push_back(std::move(param));
      }
    }
    const json& states = Field(root, "states", "");
    // At least one state must exist: without a "defaultState" the index stays 0, and Animator
    // enters it without a check.
    if (!states.is_array() || states.empty()) throw Bad("states: expected a non-empty array");
    for (size_t i = 0; i < states.size(); ++i) {
      const std::string where = "states[" + std::to_string(i) + "]";
      const json& s = states[i];
      State st;
      st.name = Text(Field(s, "name", where), where + ".name");
      if (c->FindState(st.name) >= 0) throw Bad(where + ": a second state \"" + st.name + "\"");
      if (auto f = s.find("frameRate"); f != s.end()) {
        const double rate = Number(*f, where + ".frameRate");
        if (!(rate > 0 && rate <= kMaxFrameRate)) throw Bad(where + ".frameRate: must be above 0 and at most 1000");
        st.frameRate = static_cast<float>(rate);
      }
      // Tests again after narrowing to float: a tiny positive rate such as 1e-60 becomes 0 there
      // and would divide by zero in the length below.
      if (!(st.frameRate > 0)) throw Bad(where + ".frameRate: must be above 0");
      if (auto l = s.find("loop"); l != s.end()) st.loop = Flag(*l, where + ".loop");
      // Frames are optional. A state without them still keeps time, sends events and takes
      // transitions, while the previous picture stays up.
      if (auto fr = s.find("frames"); fr != s.end()) {
        if (!fr->is_array()) throw Bad(where + ".frames: expected an array");
        for (size_t k = 0; k < fr->size(); ++k) {
          const std::string fw = where + ".frames[" + std::to_string(k) + "]";
          const json& f = (*fr)[k];
          SpriteFrame frame;
          // Plain text is a sprite's own path; an object names a sprite within an atlas.
          if (f.is_string()) {
            frame.path = f.get<std::string>();
          } else if (f.is_object()) {
            frame.atlas = Text(Field(f, "atlas", fw), fw + ".atlas");
            frame.name = Text(Field(f, "sprite", fw), fw + ".sprite");
          } else {
            throw Bad(fw + ": expected a sprite path or {\"atlas\", \"sprite\"}");
          }
          st.frames.push_back(std::move(frame));
        }
      }
      if (auto ev = s.find("events"); ev != s.end()) {
        if (!ev->is_array()) throw Bad(where + ".events: expected an array");
        for (size_t k = 0; k < ev->size(); ++k) {
          const std::string ew = where + ".events[" + std::to_string(k) + "]";
          const json& e = (*ev)[k];
          Event event;
          event.timeNs = SecondsToNs(Seconds(Field(e, "time", ew), ew + ".time"));
          event.function = Text(Field(e, "function", ew), ew + ".function");
          // At most one argument is taken, in the order int, float, string; further keys are
          // ignored. An int must be written without a fraction, so 3.0 is refused, while float
          // accepts 3.
          if (auto a = e.find("int"); a != e.end()) {
            if (!a->is_number_integer()) throw Bad(ew + ".int: expected an integer");
            event.argument = Value(a->get<int>());
          } else if (auto fl = e.find("float"); fl != e.end()) {
            event.argument = Value(static_cast<float>(Number(*fl, ew + ".float")));
          } else if (auto tx = e.find("string"); tx != e.end()) {
            event.argument = Value(Text(*tx, ew + ".string"));
          }
          st.events.push_back(std::move(event));
        }
        // Sorting here lets the default length take the last element as the latest event, and
        // makes events due at the same moment go out in file order.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const Event& a, const Event& b) { return a.timeNs < b.timeNs; });
      }
      // A given length is used as it stands, even when shorter than the frames or the last event.
      // A state that does not loop stops at its length, so later events are not reached.
      if (auto l = s.find("length"); l != s.end()) {
        st.lengthNs = SecondsToNs(Seconds(*l, where + ".length"));
      } else {
        const double len = static_cast<double>(st.frames.size()) / st.frameRate;
        if (!(len <= kMaxSeconds)) throw Bad(where + ": its frames at its frame rate last more than a day");
        st.lengthNs = SecondsToNs(len);
        // Six frames at 12 per second last 0.5 s; with an event at 0.8 s the length grows to 0.8
        // s, so that the event can still fire.
        if (!st.events.empty()) st.lengthNs = std::max(st.lengthNs, st.events.back().timeNs);
      }
      c->states.push_back(std::move(st));
    }
    if (auto d = root.find("defaultState"); d != root.end()) {
      c->defaultState = c->FindState(Text(*d, "defaultState"));
      if (c->defaultState < 0) throw Bad("defaultState: no state \"" + d->get<std::string>() + "\"");
    }
    if (auto it = root.find("transitions"); it != root.end()) {
      if (!it->is_array()) throw Bad("transitions: expected an array");
      for (size_t i = 0; i < it->size(); ++i) {
        const std::string where = "transitions[" + std::to_string(i) + "]";
        const json& t = (*it)[i];
        Transition tr;
        auto stateIndex = [&](const char* key) {
          const std::string n = Text(Field(t, key, where), where + "." + key);
          int s = c->FindState(n);
          if (s < 0) throw Bad(where + "." + key + ": no state \"" + n + "\"");
          return s;
        };
        // A missing "from" and "*" both leave -1, which Animator tests in its first pass.
        if (auto f = t.find("from"); f != t.end() && !(f->is_string() && f->get<std::string>() == "*"))
          tr.from = stateIndex("from");
        tr.to = stateIndex("to");
        auto parameterIndex = [&](const char* key, ParameterType type) {
          // Callers check that the key exists first, because the const operator[] must not be used
          // with a missing key.
          const std::string n = Text(t[key], where + "." + key);
          int p = c->FindParameter(n);
          if (p < 0 || c->parameters[static_cast<size_t>(p)].type != type)
            throw Bad(where + "." + key + ": no " + key + " parameter \"" + n + "\"");
          return p;
        };
        if (t.contains("trigger")) tr.trigger = parameterIndex("trigger", ParameterType::Trigger);
        if (t.contains("bool")) {
          tr.boolParameter = parameterIndex("bool", ParameterType::Bool);
          if (auto v = t.find("value"); v != t.end()) tr.boolValue = Flag(*v, where + ".value");
        }
        if (auto e = t.find("exitTime"); e != t.end())
          tr.exitTime = static_cast<float>(Number(*e, where + ".exitTime"));
        // Only matters for transitions from any state; one that names its own state in "from" may
        // return to it without this.
        if (auto s = t.find("toSelf"); s != t.end()) tr.toSelf = Flag(*s, where + ".toSelf");
        // A transition without conditions would hold on every step, so its source state would be
        // left as soon as it had played one step.
        if (tr.trigger < 0 && tr.boolParameter < 0 && !tr.exitTime)
          throw Bad(where + ": needs a trigger, a bool or an exit time");
        c->transitions.push_back(tr);
      }
    }
  } catch (const json::exception& e) {
    // Also catches the library's errors from reading values, not just from parsing the text.
    Log::Warningf("Animator controller '{}' is not JSON: {}", name, e.what());
    return nullptr;
  } catch (const Bad& e) {
    Log::Warningf("Animator controller '{}': {}", name, e.what());
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  // Keyed by the text asset, which Resources shares across spellings of the path ("animators/face"
  // and "Animators/Face" are one file, so one controller); holding the asset keeps its key unique.
  static std::map<std::shared_ptr<const TextAsset>, std::shared_ptr<const AnimatorController>> cache;
  static StaticReset reset{[] { cache.clear(); }};
  std::shared_ptr<const TextAsset> text = Resources::Load<TextAsset>(path);
  if (!text) {
    Log::Warningf("Animator controller '{}' not found", path);
    return nullptr;
  }
  // Sharing one controller is possible because it is const and each Animator keeps its own time,
  // state and parameter values.
  if (auto it = cache.find(text); it != cache.end()) return it->second;
  auto c = FromJson(text->text, path);
  // Failures are not cached, so loading a bad file again parses it and warns again.
  if (c) cache.emplace(text, c);
  return c;
}

}  // namespace engine
