#include "Base/Ads/Scripts/TobrelPlugin.h"

#include <cmath>
#include <functional>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidSystem.h"

using platform::AndroidJavaClass;
using platform::AndroidJavaObject;

namespace {
// Runs the call on a fresh manager; both handles are released whatever the call does.
void WithManager(const std::string& managerClass, const std::function<void(const AndroidJavaObject&)>& call) {
  AndroidJavaClass cls(managerClass);
  AndroidJavaObject manager;
  struct Release {
    AndroidJavaClass& cls;
    AndroidJavaObject& manager;
    ~Release() {
      manager.Dispose();
      cls.Dispose();
    }
  } release{cls, manager};
  manager = cls.CallStatic<AndroidJavaObject>("getInstance");
  call(manager);
}
}  // namespace

AndroidJavaObject TobrelPlugin::CreateAdInstance(const std::string& managerClass, const std::string& placement) {
  AndroidJavaObject instance;
  WithManager(managerClass, [&](const AndroidJavaObject& manager) {
    AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
    AndroidJavaObject activity;
    struct Release {
      AndroidJavaClass& player;
      AndroidJavaObject& activity;
      ~Release() {
        activity.Dispose();
        player.Dispose();
      }
    } release{player, activity};
    activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    instance = manager.Call<AndroidJavaObject>("getOrCreateAdInstance", placement, activity);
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
  instance.Call("loadAd", unitId, layoutName, aspectRatio, scaleType, showCloseButtonAfterSeconds,
                enableCloseButtonAfterSeconds, 0, isSupportMedia, true);
}

void TobrelPlugin::ShowAd(const AndroidJavaObject& instance, int x, int y, int width, int height) {
  instance.Call("showAd", x, y, width, height);
}

// The default rounding mode rounds halves to even.
int TobrelPlugin::NearestPixel(double v) { return static_cast<int>(std::nearbyint(v)); }
