#pragma once
// A window without a closing animation: CloseWindow plays the closing sound and removes it at once.
#include "Scripts/Shell/Windows/Window.h"

class SimpleWindow : public Window {
  ENGINE_COMPONENT(SimpleWindow, Window)

 public:
  void CloseWindow() override {
    Window::CloseWindow();
    CloseWindowEnd();
  }
};
