#pragma once
// The one live copy of a hand-placed persistent manager: the first copy to wake becomes the
// instance and survives scene loads; what a later copy does is the manager's own rule. The
// instance handle is put back to empty by the test reset.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"

namespace engine {

class SceneSingleton {
 public:
  // What a copy does that wakes while an earlier instance lives.
  enum class LaterCopy {
    // Destroys its object and does nothing more: it stays in its own scene until it is gone.
    Destroy,
    // Destroys its object, which still goes to the persistent scene with the first one until it
    // is gone at the end of the frame.
    MoveThenDestroy,
    // Stays alive beside the first one; the instance stays the first.
    Stay,
  };

  // Called from Awake. True when `self` is the instance now; the caller sets itself up only then.
  // `keepAcrossScenes` false leaves the instance in its scene.
  template <class T>
  static bool Claim(Ref<T>& instance, T* self, LaterCopy laterCopy, bool keepAcrossScenes = true) {
    RegisterReset(instance);
    bool claimed = !instance || instance.get() == self;
    if (claimed) {
      instance = self;
    } else if (laterCopy != LaterCopy::Stay) {
      Destroy(self->gameObject());
      if (laterCopy == LaterCopy::Destroy) return false;
    }
    if (keepAcrossScenes) KeepAcrossScenes(self->gameObject());
    return claimed;
  }

  // Called from OnDestroy, for managers that let go of the instance as soon as it is destroyed
  // rather than when its object is removed at the end of the frame.
  template <class T>
  static void Release(Ref<T>& instance, const T* self) {
    RegisterReset(instance);
    if (instance.get() == self) instance = nullptr;
  }

 private:
  template <class T>
  static void RegisterReset(Ref<T>& instance) {
    Statics::OnReset(&instance, [&instance] { instance = nullptr; });
  }
};

}  // namespace engine
