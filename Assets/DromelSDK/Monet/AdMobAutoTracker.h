#pragma once
// Feeds the session tracker the opened and closed notifications of the full-screen ads; the ad
// units bind each ad once, right after it has loaded.
#include <memory>

#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeOverlayAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

class AdMobAutoTracker {
 public:
  static void Bind(const std::shared_ptr<platform::ads::InterstitialAd>& ad);
  static void Bind(const std::shared_ptr<platform::ads::RewardedAd>& ad);
  static void Bind(const std::shared_ptr<platform::ads::RewardedInterstitialAd>& ad);
  static void Bind(const std::shared_ptr<platform::ads::AppOpenAd>& ad);
  static void Bind(const std::shared_ptr<platform::ads::NativeOverlayAd>& ad);

 private:
  template <class Ad>
  static void BindAs(Ad* ad, LevelSessionTracker::AdType type);
};
