#pragma once
// The ids of the downloaded show list.
#include <vector>

#include "engine/device/JsonFields.h"

struct IdsData {
  std::vector<int> show_popapp;
  std::vector<int> list;  // the games to promote
  // Whether the answer named "show_popapp" at all (it may leave it out).
  bool hasShowPopApp = false;

  static void Fields(engine::JsonFields<IdsData>& f) {
    f.Field("show_popapp", &IdsData::show_popapp);
    f.Field("list", &IdsData::list);
  }
};
