/*
 * Records which hooks ran, and when, so that tests can compare them. The hooks go through Note(),
 * which writes lines such as r.Update@12, and Journal finds them again by the part before the
 * frame number. The optional callbacks run right after their hook's line is written.
 */
#pragma once
// A behaviour that writes its hooks into a shared journal, with the frame they ran in.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace testing_support {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  int FrameOf(const std::string& line) const;
  bool Has(const std::string& line) const;
};

class HookRecorder : public engine::Behaviour {
  ENGINE_COMPONENT(HookRecorder, engine::Behaviour)

 public:
  // Nothing is recorded while this is null. On an active object Awake runs inside AddComponent, so
  // a journal set afterwards misses its line.
  Journal* journal = nullptr;
  std::string label = "r";
  std::function<void(HookRecorder*)> onAwake, onStart, onUpdate, onLateUpdate;

  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override {
    Note("LateUpdate");
    if (onLateUpdate) onLateUpdate(this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void PingWith(const engine::Value& v) { Note("PingWith " + v.AsString()); }
  // Makes these methods reachable by name, as in Invoke("Ping", 0.f).
  static void DeclareMessages(engine::MessageMap<HookRecorder>& m) {
    m.Add("Ping", &HookRecorder::Ping);
    m.Add("PingWith", &HookRecorder::PingWith);
  }

  void Note(const std::string& what) {
    if (journal) journal->Add(label + "." + what + "@" + std::to_string(engine::Time::frameCount()));
  }
};

inline int Journal::FrameOf(const std::string& line) const {
  for (auto& l : lines) {
    // Splits at the last @: r.Update@12 gives r.Update and 12. The first match wins, and -1 means
    // no such line.
    auto at = l.rfind('@');
    if (l.substr(0, at) == line) return std::stoi(l.substr(at + 1));
  }
  return -1;
}
inline bool Journal::Has(const std::string& line) const { return FrameOf(line) >= 0; }

}  // namespace testing_support
