#pragma once
// The device screen: size in pixels, safe area, dots per inch.
#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Origin bottom-left, y up, in pixels.
  static ScreenRect safeArea();
  static void SetSize(int width, int height);
  static void SetSafeArea(ScreenRect area);
  static void SetDpi(float dpi);
  static void Reset();
};

}  // namespace engine
