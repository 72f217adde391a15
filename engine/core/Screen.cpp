/*
 * Keeps one process-wide record of the screen's size, density and safe area, which the setters
 * overwrite and the registered reset puts back to its defaults.
 */
#include "engine/core/Screen.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 420.f;
  bool customSafeArea = false;
  ScreenRect safe;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
StaticReset resetScreen{[] { Screen::Reset(); }};
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
ScreenRect Screen::safeArea() {
  auto& s = S();
  // An area set by hand wins and is not rescaled by a later SetSize; otherwise the whole screen
  // counts.
  if (s.customSafeArea) return s.safe;
  return ScreenRect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSize(int w, int h) {
  // Each side is at least 1: SetSize(0, 1920) gives 1 x 1920.
  S().width = w > 0 ? w : 1;
  S().height = h > 0 ? h : 1;
}
void Screen::SetSafeArea(ScreenRect area) {
  S().customSafeArea = true;
  S().safe = area;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
