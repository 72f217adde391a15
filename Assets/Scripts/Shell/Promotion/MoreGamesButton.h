#pragma once
// The more-games button's component: it holds the button's picture and does nothing itself; which
// window the button opens is bound in the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class MoreGamesButton : public engine::Behaviour {
  ENGINE_COMPONENT(MoreGamesButton, engine::Behaviour)

 public:
  engine::Ref<engine::Image> moreGamesImage;

  void Start() override {}
};
