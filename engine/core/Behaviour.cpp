/*
 * Runs the enable hooks as the flag changes and hands routines and delayed calls to the
 * EngineCore, keyed by this behaviour. Calls by name go through the component's own message table,
 * which is also how a delayed call reaches its method.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"

namespace engine {

Behaviour::~Behaviour() {
  // Routines may still name this host; they end with it.
  for (auto& r : routines)
    if (r) r->host = nullptr;
}

void Behaviour::SetEnabled(bool value) {
  if (enabledFlag == value) return;
  enabledFlag = value;
  if (auto* core = EngineCore::Current()) core->HierarchyChanged();
  GameObject* go = gameObject();
  if (!go || !awoken || !go->activeInHierarchy()) return;
  // enableCalled pairs the hooks, so OnDisable runs only after an OnEnable. It is set before the
  // hook: an OnEnable that calls SetEnabled(false) gets its OnDisable at once, nested inside.
  if (value && !enableCalled) {
    enableCalled = true;
    EngineCore::Guard("OnEnable", this, [&] { OnEnable(); });
  } else if (!value && enableCalled) {
    enableCalled = false;
    EngineCore::Guard("OnDisable", this, [&] { OnDisable(); });
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabledFlag && gameObject() && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return EngineCore::Get().StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // A handle whose routine belongs to another host, or has lost its host, is ignored.
  if (handle.State() && handle.State()->host == this) EngineCore::Get().StopRoutine(handle.State());
}

void Behaviour::StopAllRoutines() { EngineCore::Get().StopRoutines(this); }

void Behaviour::Invoke(const std::string& method, float delay) {
  // The negative rate marks a single call; DelayedCalls::Add treats any rate of 0 or below that
  // way.
  EngineCore::Get().AddInvoke(this, method, delay, -1.f);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
  EngineCore::Get().AddInvoke(this, method, delay, rate);
}

void Behaviour::CancelInvoke(const std::string& method) { EngineCore::Get().CancelInvoke(this, &method); }
void Behaviour::CancelInvoke() { EngineCore::Get().CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return EngineCore::Get().IsInvoking(this, &method); }
bool Behaviour::IsInvoking() const { return EngineCore::Get().IsInvoking(this, nullptr); }

bool Behaviour::CallByName(std::string_view method, const Value& value) {
  const detail::MessageEntry* e = Messages().Find(method);
  if (!e) return false;
  EngineCore::Guard(e->name.c_str(), this, [&] { e->call(this, value); });
  return true;
}

}  // namespace engine
