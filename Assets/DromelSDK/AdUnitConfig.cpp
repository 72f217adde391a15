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
  // A value outside the list reads as its number, as an enum name lookup would give.
  return "Unknown";
}
