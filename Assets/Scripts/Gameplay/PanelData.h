#pragma once
// One spray of a spray page in "model/GameData", found by the name of its toggle's swatch sprite.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/JsonFields.h"
#include "engine/render/Color.h"

struct PanelData {
  std::string filename;
  std::uint8_t kPanelItemType = 0;
  // "r g b", each 0..255.
  std::vector<std::string> colors;
  // The numbered strand sprite it gives; 0: the colours instead.
  std::uint8_t colorIndex = 0;

  static void Fields(engine::JsonFields<PanelData>& f) {
    f.Field("filename", &PanelData::filename)
        .Field("kPanelItemType", &PanelData::kPanelItemType)
        .Field("colors", &PanelData::colors)
        .Field("colorIndex", &PanelData::colorIndex);
  }

  // The colours, opaque. A part that is not a number reads as 0, with a warning.
  std::vector<engine::Color> Colors() const;
};
