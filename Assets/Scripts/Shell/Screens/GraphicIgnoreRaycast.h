#pragma once
// A graphic that is drawn but lets every pointer through.
#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

class GraphicIgnoreRaycast : public engine::Behaviour, public engine::ICanvasRaycastFilter {
  ENGINE_COMPONENT(GraphicIgnoreRaycast, engine::Behaviour)

 public:
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override { return false; }
};
