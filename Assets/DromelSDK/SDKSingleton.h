#pragma once
// Base of the persistent service components: one instance per concrete type, adopted from the
// loaded scenes or made on demand, kept across scene loads, and gone for good once destroyed.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "DromelSDK/PersistentObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"

template <class T>
class SDKSingleton : public engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(SDKSingleton, engine::Behaviour)

 public:
  // Turns on the diagnostic lines of Instance.
  static inline bool debugThis = false;

  // The one T, or null once an object of the type has been destroyed (the app is quitting).
  static T* Instance();
  // The one T if there is one now, never making one: for destruction hooks and teardown.
  static T* InstanceIfAlive() {
    RegisterReset();
    return applicationIsQuitting ? nullptr : _instance.get();
  }

  // Every destruction of a T, a duplicate's too, marks the type as quitting.
  void OnDestroy() override {
    RegisterReset();
    applicationIsQuitting = true;
  }
  virtual void Init() {}

 protected:
  static inline engine::Ref<T> _instance;
  // Re-entrant: the created component's Awake may ask other services, and through them this one.
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;

 private:
  // Without making a T: the quitting path must create nothing.
  static std::string TypeFullName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
  }
  static void RegisterReset() {
    static engine::StaticReset reset{[] {
      _instance = nullptr;
      applicationIsQuitting = false;
      debugThis = false;
    }};
  }
};

template <class T>
T* SDKSingleton<T>::Instance() {
  RegisterReset();
  if (applicationIsQuitting) {
    if (debugThis) {
      engine::Log::Warning("[Singleton] Instance '" + TypeFullName() +
                           "' already destroyed on application quit. Won't create again - returning null.");
    }
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (!_instance) {
    std::vector<T*> found = engine::FindObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() >= 2) {
      // The first one stays cached but is not made persistent.
      if (debugThis) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
      }
    } else if (found.empty()) {
      engine::GameObject* go = CreatePersistentObject("GameObject");
      T* made = go->AddComponent<T>();
      _instance = made;
      go->name = std::string("(singleton) ") + made->TypeName();
      if (debugThis) {
        engine::Log::Info("[Singleton] An instance of " + std::string(made->TypeName()) +
                          " is needed in the scene, so '" + go->name + "' was created with DontDestroyOnLoad.");
      }
    } else {
      engine::KeepAcrossScenes(found.front());
      if (debugThis)
        engine::Log::Info("[Singleton] Using instance already created: " + found.front()->gameObject()->name);
    }
  }
  return _instance.get();
}
