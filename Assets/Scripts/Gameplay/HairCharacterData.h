#pragma once
// A character's layout file, "model/hair_character_" + the character's number: one record per
// strand, in the order the salon creates them.
#include <vector>

#include "Scripts/Gameplay/HairCharacter.h"
#include "engine/device/JsonFields.h"

struct HairCharacterData {
  std::vector<HairCharacter> data;
  // The strand template's height the lengths were written for (a length of 100 is this tall);
  // the game sizes strands from the template itself, and a test keeps the two in step.
  float templateHeight = 0;

  static void Fields(engine::JsonFields<HairCharacterData>& f) {
    f.Field("data", &HairCharacterData::data).Field("templateHeight", &HairCharacterData::templateHeight);
  }
};
