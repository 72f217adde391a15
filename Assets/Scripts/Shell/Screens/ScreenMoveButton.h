#pragma once
// A screen button that moves on through the screen loader: to an index relative to the current
// screen or to a fixed one, sliding or swapping, optionally carrying an object.
#include "Scripts/Shell/Screens/ScreenTransition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ScreenMoveButton : public engine::Behaviour {
  ENGINE_COMPONENT(ScreenMoveButton, engine::Behaviour)

 public:
  bool relative = true;
  int target = 1;  // an offset from the current index when relative
  float duration = 0.5f;
  ScreenTransition transition = ScreenTransition::Slide;
  engine::Ref<engine::GameObject> carry;

  void Move();

  static void DeclareMessages(engine::MessageMap<ScreenMoveButton>& m) { m.Add("Move", &ScreenMoveButton::Move); }
};
