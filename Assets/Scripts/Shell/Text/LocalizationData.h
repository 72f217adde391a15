/*
 * Maps the "items" array of a language file to the list that LocalizationManager merges into its
 * table.
 */
#pragma once
// A language file: {"items": [{"key": ..., "value": ...}, ...]}.
#include <vector>

#include "Scripts/Shell/Text/LocalizationItem.h"
#include "engine/device/JsonFields.h"

struct LocalizationData {
  std::vector<LocalizationItem> items;

  static void Fields(engine::JsonFields<LocalizationData>& f) { f.Field("items", &LocalizationData::items); }
};
