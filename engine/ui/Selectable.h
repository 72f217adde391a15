#pragma once
// Base of the controls a press can select: whether it reacts (`interactable`) and the graphic
// that shows it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Behaviour {
  ENGINE_COMPONENT(Selectable, Behaviour)

 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;

  // Interactable and enabled on an active object.
  virtual bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  bool IsActive() const { return isActiveAndEnabled(); }
  void Select();
};

}  // namespace engine
