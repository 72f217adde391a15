#pragma once
// The spray entries of the strip's spray pages 3, 4 and 5.
#include <vector>

#include "Scripts/Gameplay/PanelData.h"
#include "engine/device/JsonFields.h"

struct PanelsData {
  std::vector<PanelData> panel_3;
  std::vector<PanelData> panel_4;
  std::vector<PanelData> panel_5;

  static void Fields(engine::JsonFields<PanelsData>& f) {
    f.Field("panel_3", &PanelsData::panel_3)
        .Field("panel_4", &PanelsData::panel_4)
        .Field("panel_5", &PanelsData::panel_5);
  }
};
