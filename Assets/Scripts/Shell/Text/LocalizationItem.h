#pragma once
// One text of a language file: {"key": ..., "value": ...}.
#include <string>

#include "engine/device/JsonFields.h"

struct LocalizationItem {
  std::string key;
  std::string value;

  static void Fields(engine::JsonFields<LocalizationItem>& f) {
    f.Field("key", &LocalizationItem::key).Field("value", &LocalizationItem::value);
  }
};
