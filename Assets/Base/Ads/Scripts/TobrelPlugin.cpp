/*
 * Turns typed calls into Java calls by method name. Creating and destroying go through
 * WithManager, which fetches the manager for that one call, while LoadAd and ShowAd speak directly
 * to the instance that CreateAdInstance handed out. Nothing is remembered between calls, so the
 * caller must hold the instance and dispose of it.
 */
#include "Base/Ads/Scripts/TobrelPlugin.h"

#include <cmath>
#include <functional>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidSystem.h"

using platform::AndroidJavaClass;
using platform::AndroidJavaObject;

namespace {
// A class handle and one object obtained through it, both released on every way out.
struct Handles {
  explicit Handles(const std::string& className) : cls(className) {}
  ~Handles() {
    object.Dispose();
    cls.Dispose();
  }
  AndroidJavaClass cls;
  AndroidJavaObject object;
};

// Runs the call on a fresh manager.
void WithManager(const std::string& managerClass, const std::function<void(const AndroidJavaObject&)>& call) {
  Handles manager(managerClass);
  manager.object = manager.cls.CallStatic<AndroidJavaObject>("getInstance");
  call(manager.object);
}
}  // namespace

// The result is declared outside the callback so that it outlives the manager, class and activity
// handles, which are released before the null check runs.
AndroidJavaObject TobrelPlugin::CreateAdInstance(const std::string& managerClass, const std::string& placement) {
  AndroidJavaObject instance;
  WithManager(managerClass, [&](const AndroidJavaObject& manager) {
    Handles player(platform::AndroidSystem::PlayerClassName);
    player.object = player.cls.GetStatic<AndroidJavaObject>("currentActivity");
    instance = manager.Call<AndroidJavaObject>("getOrCreateAdInstance", placement, player.object);
  });
  if (!instance) throw platform::AndroidJavaException("getOrCreateAdInstance returned null for " + placement);
  return instance;
}

void TobrelPlugin::DestroyAd(const std::string& managerClass, const std::string& placement) {
  WithManager(managerClass, [&](const AndroidJavaObject& manager) { manager.Call("destroyAd", placement); });
}

void TobrelPlugin::LoadAd(const AndroidJavaObject& instance, const std::string& unitId, const std::string& layoutName,
                          int aspectRatio, int scaleType, int showCloseButtonAfterSeconds,
                          int enableCloseButtonAfterSeconds, bool isSupportMedia) {
  // Arguments go by position, and several neighbours are plain ints, so swapping two of them would
  // still compile.
  instance.Call("loadAd", unitId, layoutName, aspectRatio, scaleType, showCloseButtonAfterSeconds,
                enableCloseButtonAfterSeconds, 0, isSupportMedia, true);
}

// Passes the numbers on as given; TobrelBanner::ShowInternal fits them into the viewport
// beforehand.
void TobrelPlugin::ShowAd(const AndroidJavaObject& instance, int x, int y, int width, int height) {
  instance.Call("showAd", x, y, width, height);
}

// The default rounding mode rounds halves to even.
int TobrelPlugin::NearestPixel(double v) { return static_cast<int>(std::nearbyint(v)); }
