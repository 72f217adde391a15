#pragma once
// The general settings of "model/GameData": the strip pages that start locked.
#include <string>
#include <vector>

#include "engine/device/JsonFields.h"

struct GeneralData {
  // Page indices separated by ",".
  std::string locked_panels;

  static void Fields(engine::JsonFields<GeneralData>& f) { f.Field("locked_panels", &GeneralData::locked_panels); }

  // The indices in order; none for an empty value; a part that is not a number is skipped, with a warning.
  std::vector<int> LockedPanels() const;
};
