#pragma once
// Base of every window opened by name through the window manager. OpenWindow runs on the
// template held by the manager's table and makes one copy under the manager's object; the copy
// closes itself with CloseWindow, which ends in CloseWindowEnd.
#include <string>

#include "engine/core/Behaviour.h"

class Window : public engine::Behaviour {
  ENGINE_COMPONENT(Window, engine::Behaviour)

 public:
  std::string openWindowSoundName;
  std::string closeWindowSoundEvent;

  // Called on the template: makes its copy under the manager's object, unless a child of that
  // name is already there.
  virtual void OpenWindow();
  // Plays the closing sound event. Subclasses call this first, then CloseWindowEnd (at once or
  // when their closing animation is done).
  virtual void CloseWindow();
  // Destroys the window's object, so the name can open again.
  void CloseWindowEnd();

  static void DeclareMessages(engine::MessageMap<Window>& m) {
    m.Add("OpenWindow", &Window::OpenWindow);
    m.Add("CloseWindow", &Window::CloseWindow);
    m.Add("CloseWindowEnd", &Window::CloseWindowEnd);
  }
};
