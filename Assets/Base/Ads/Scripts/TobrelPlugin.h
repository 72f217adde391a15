#pragma once
// The calls into the native-ad plugin that the native ad and the native banner share. A call on
// the plugin's manager obtains it afresh and releases the class and manager handles again on
// every way out; only the ad instance is kept, by the caller. Failures are thrown as the bridge
// throws them: the callers guard and log them in their own words.
#include <string>

#include "engine/core/Messages.h"
#include "platform/android/AndroidJavaObject.h"

class TobrelPlugin {
 public:
  // The placement's ad instance; a Java null is thrown as a failure too.
  static platform::AndroidJavaObject CreateAdInstance(const std::string& managerClass, const std::string& placement);
  static void DestroyAd(const std::string& managerClass, const std::string& placement);
  // loadAd with its nine arguments: the seventh (0) and the ninth (true) are fixed.
  static void LoadAd(const platform::AndroidJavaObject& instance, const std::string& unitId,
                     const std::string& layoutName, int aspectRatio, int scaleType, int showCloseButtonAfterSeconds,
                     int enableCloseButtonAfterSeconds, bool isSupportMedia);
  // Pixels from the top-left corner.
  static void ShowAd(const platform::AndroidJavaObject& instance, int x, int y, int width, int height);

  // The plugin's answers that both components take, each with one text argument.
  template <class T>
  static void DeclareAnswers(engine::MessageMap<T>& m) {
    m.Add("OnAdLoaded", &T::OnAdLoaded);
    m.Add("OnAdFailedToLoad", &T::OnAdFailedToLoad);
    m.Add("OnAdShown", &T::OnAdShown);
    m.Add("OnAdShowFailed", &T::OnAdShowFailed);
    m.Add("OnAdShowSuccess", &T::OnAdShowSuccess);
    m.Add("OnAdClicked", &T::OnAdClicked);
    m.Add("OnAdDestroyed", &T::OnAdDestroyed);
  }

  // The whole pixel nearest to v, halves to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2).
  static int NearestPixel(double v);
};
