#pragma once
// Width over height of the main camera (the screen when there is no camera).
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"

struct ScreenAspect {
  static float Current() {
    if (auto* cam = engine::Camera::main()) return cam->aspect();
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  }
};
