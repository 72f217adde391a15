#pragma once
// One configured ad unit; the ad type names travel into analytics and log lines.
#include <cstdint>

class AdUnitConfig {
 public:
  enum class AdType : int32_t {
    Banner = 0,
    MREC = 1,
    Interstitial = 2,
    InterstitialOpen = 3,
    Rewarded = 4,
    AppOpen = 5,
    Native = 6,
    NativeOverlay = 7,
    RewardedInter = 8,
    NativeOverlayBottom = 9,
  };
  static const char* AdTypeName(AdType type);
};
