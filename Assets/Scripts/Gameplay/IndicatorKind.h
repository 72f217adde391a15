#pragma once
// The lock mark of a locked item; None: the item is not locked.
#include <cstdint>

enum class IndicatorKind : int32_t {
  Video = 0,  // opened by watching a rewarded video
  Ad = 1,
  None = 3,
};
