#pragma once
// The hair tool of a tool toggle, and the salon's active tool.
#include <cstdint>

enum class ToggleItemKind : int32_t {
  Soap = 0,
  ShowerFaucet = 1,
  Towel = 2,
  HairDrayer = 3,
  Comb = 4,
  Scisors = 5,
  HairGrow = 6,
  Razor = 7,
  Shaver = 8,
  CurlerSmall = 9,
  CurlerBig = 10,
  Straitener = 11,
  HairSpray = 12,
  None = 13,
};
