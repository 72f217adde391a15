#pragma once
// The build's list of ads-SDK units, the text asset "AdConfigList" (Assets/Resources). An empty
// list is a valid build without SDK ads.
#include <vector>

#include "DromelSDK/AdUnitConfig.h"
#include "engine/device/JsonFields.h"

struct AdConfigList {
  static constexpr const char* ResourcePath = "AdConfigList";

  std::vector<AdUnitConfig> adUnits;

  static void Fields(engine::JsonFields<AdConfigList>& f) { f.Field("adUnits", &AdConfigList::adUnits); }
};
