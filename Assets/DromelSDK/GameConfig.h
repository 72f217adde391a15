#pragma once
// Process-wide tunables of the ad layer and the connectivity popup. Every process starts from the
// defaults; remote configuration overwrites ten of them once. Readers read at the moment they decide.
#include <cstdint>

class GameConfig {
 public:
  GameConfig() = default;

  static int32_t GameTrialTime;
  static bool InReview;
  // Seconds since the last full-screen ad must be strictly greater than this.
  static int32_t AdDuration;
  static int32_t MaxRetryLoadAd;
  static int32_t CountDownTime;
  static bool UseBannerNative;
  static int32_t AdDurationNativeCollapse;
  static bool IsRetryLoadAds;
  static bool IsRequireInternet;
  static bool ShowAdsDrag;
  static int32_t BannerRefreshTime;
  static bool isFirstOpen;
};
