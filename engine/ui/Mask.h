#pragma once
// Clips the object's children to its rectangle (drawn clip: the rectangle's screen bounds), and
// ray casts ignore points outside it for everything below it.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
  ENGINE_COMPONENT(Mask, Behaviour)

 public:
  // Whether the object's own graphic is drawn (it is always the clip's shape).
  bool showMaskGraphic = true;

 protected:
  void OnAttached() override;
};

}  // namespace engine
