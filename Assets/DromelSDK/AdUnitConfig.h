#pragma once
// One ad unit of the ads SDK as the build configures it (a record of the "AdConfigList" asset).
// The ad type names travel into analytics and log lines.
#include <cstdint>
#include <string>

#include "engine/device/JsonFields.h"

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

  // Stored with the record; nothing places a medium rectangle by it.
  struct Coordinates {
    float x = 0;
    float y = 0;
    static void Fields(engine::JsonFields<Coordinates>& f) {
      f.Field("x", &Coordinates::x).Field("y", &Coordinates::y);
    }
  };

  // Key in the ad manager's table and in the retry counts, and the analytics "ad_name".
  std::string adName;
  // Lower first among units of the same type.
  int32_t priority = 0;
  AdType adType = AdType::Banner;
  // Empty: the unit never loads.
  std::string adUnitId;
  bool autoLoad = true;
  // The SDK's standard position code of a banner or medium-rectangle view (1 is the bottom).
  int32_t position = 1;
  bool useCustomPosition = false;
  Coordinates mrecCoordinates;

  static void Fields(engine::JsonFields<AdUnitConfig>& f) {
    f.Field("adName", &AdUnitConfig::adName)
        .Field("priority", &AdUnitConfig::priority)
        .Field("adType", &AdUnitConfig::adType)
        .Field("adUnitId", &AdUnitConfig::adUnitId)
        .Field("autoLoad", &AdUnitConfig::autoLoad)
        .Field("position", &AdUnitConfig::position)
        .Field("useCustomPosition", &AdUnitConfig::useCustomPosition)
        .Field("mrecCoordinates", &AdUnitConfig::mrecCoordinates);
  }
};
