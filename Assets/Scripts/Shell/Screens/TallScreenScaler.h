#pragma once
// Shrinks a UI element once, when created, on tall and very tall screens.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class TallScreenScaler : public engine::Behaviour {
  ENGINE_COMPONENT(TallScreenScaler, engine::Behaviour)

 public:
  float scaleThin = 0.94f;
  float scaleVaryThin = 0.84f;
  engine::Ref<engine::RectTransform> rectTransform;
  bool changeAnchoredPosition = true;

  void Awake() override;
};
