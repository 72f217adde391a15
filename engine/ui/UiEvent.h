#pragma once
// The event of a UI control (a button's click, a toggle's value). Listeners bound in scene data
// (persistent: a method called by name on an object, with an optional fixed argument, or a
// function) run before those added at run time; both follow the snapshot rule: the listeners
// as they were when Invoke began. Copies (Instantiate) keep the persistent listeners only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : persistent(o.persistent) {}
  UiEvent& operator=(const UiEvent& o) {
    persistent = o.persistent;
    return *this;
  }

  // Scene data: calls `method` by name on the target (a game object: SendMessage; a behaviour:
  // its own method). Without a fixed argument, a one-argument event passes its value.
  void AddPersistentCall(Object* target, std::string method, Value argument = {}) {
    persistent.push_back(Persistent{Ref<Object>(target), std::move(method), std::move(argument), {}});
  }
  void AddPersistentListener(Listener fn) { persistent.push_back(Persistent{{}, {}, {}, std::move(fn)}); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }

  // Run time.
  int AddListener(Listener fn) {
    runtime.push_back(Runtime{++nextToken, std::move(fn)});
    return nextToken;
  }
  void RemoveListener(int token) {
    for (auto it = runtime.begin(); it != runtime.end(); ++it)
      if (it->token == token) {
        runtime.erase(it);
        return;
      }
  }
  // Run-time listeners only; those of the scene data stay.
  void RemoveAllListeners() { runtime.clear(); }
  int ListenerCount() const { return static_cast<int>(runtime.size()); }

  void Invoke(Args... args) const {
    const std::vector<Persistent> p = persistent;
    const std::vector<Runtime> r = runtime;
    for (const Persistent& call : p) call.Run(args...);
    for (const Runtime& l : r) l.fn(args...);
  }

 private:
  struct Persistent {
    Ref<Object> target;
    std::string method;
    Value argument;
    Listener fn;
    void Run(Args... args) const {
      if (fn) {
        fn(args...);
        return;
      }
      Value v = argument;
      if constexpr (sizeof...(Args) == 1) {
        if (v.IsNone()) v = Value(args...);
      }
      Object* t = target.get();
      if (auto* go = dynamic_cast<GameObject*>(t))
        go->SendMessage(method, v);
      else if (auto* b = dynamic_cast<Behaviour*>(t))
        b->CallByName(method, v);
    }
  };
  struct Runtime {
    int token;
    Listener fn;
  };
  std::vector<Persistent> persistent;
  std::vector<Runtime> runtime;
  int nextToken = 0;
};

}  // namespace engine
