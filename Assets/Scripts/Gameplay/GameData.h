#pragma once
// "model/GameData": the spray entries of the strip's spray pages and the pages that start locked.
#include "Scripts/Gameplay/GeneralData.h"
#include "Scripts/Gameplay/PanelsData.h"
#include "engine/device/JsonFields.h"

struct GameData {
  PanelsData panels;
  GeneralData general;

  static void Fields(engine::JsonFields<GameData>& f) {
    f.Field("panels", &GameData::panels).Field("general", &GameData::general);
  }
};
