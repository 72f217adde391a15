/*
 * Free functions that let game code reach the engine core without naming it; apart from
 * SendMessageTo, they hand their arguments straight on.
 */
#include "engine/core/Objects.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

namespace engine {

void Destroy(Object* target, float delay) { EngineCore::Get().Destroy(target, delay); }

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  // The two null pointers say that no position or rotation was asked for.
  return EngineCore::Get().Instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return EngineCore::Get().Instantiate(original, parent, true, &position, &rotation);
}

void KeepAcrossScenes(GameObject* object) { EngineCore::Get().KeepAcrossScenes(object); }

void ForEachActiveObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
  EngineCore::Get().ForEachObject(fn, includeInactive);
}

// True means that a target was found, not that it has such a method: the outcome of SendMessage is
// not looked at.
bool SendMessageTo(const std::string& objectName, const std::string& method, const Value& value) {
  GameObject* target = GameObject::Find(objectName);
  if (!target) {
    Log::Warningf("SendMessage {}: no active object named '{}'; the message was dropped", method, objectName);
    return false;
  }
  target->SendMessage(method, value);
  return true;
}

}  // namespace engine
