/*
 * Turns an ad type into the fixed text used for it in analytics and logs. The switch has no
 * default, so an unlisted number, such as 42 cast to the enum, falls through to "Unknown".
 */
#include "DromelSDK/AdUnitConfig.h"

const char* AdUnitConfig::AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::MREC: return "MREC";
    case AdType::Interstitial: return "Interstitial";
    case AdType::InterstitialOpen: return "InterstitialOpen";
    case AdType::Rewarded: return "Rewarded";
    case AdType::AppOpen: return "AppOpen";
    case AdType::Native: return "Native";
    case AdType::NativeOverlay: return "NativeOverlay";
    case AdType::RewardedInter: return "RewardedInter";
    case AdType::NativeOverlayBottom: return "NativeOverlayBottom";
  }
  // A value outside the list has no name of its own.
  return "Unknown";
}
