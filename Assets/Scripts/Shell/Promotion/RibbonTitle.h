#pragma once
// The ribbon across a promoted game's banner. The value's name is also the key of its text.
enum class RibbonTitle { Popular = 0, Free = 1, New = 2 };

inline const char* RibbonTitleName(RibbonTitle ribbon) {
  switch (ribbon) {
    case RibbonTitle::Popular: return "Popular";
    case RibbonTitle::Free: return "Free";
    case RibbonTitle::New: return "New";
  }
  return "Popular";
}
