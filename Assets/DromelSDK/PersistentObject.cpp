#include "DromelSDK/PersistentObject.h"

#include "engine/core/Objects.h"

engine::GameObject* CreatePersistentObject(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  // An object made while a scene is built is dormant; moved while inactive and then switched on,
  // it joins the persistent scene awake instead of waiting for a scene that no longer holds it.
  go->SetActive(false);
  engine::KeepAcrossScenes(go);
  go->SetActive(true);
  return go;
}
