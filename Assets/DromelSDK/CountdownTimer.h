#pragma once
// "Skip Ad in" and a count of real seconds, then the close button in its place; it starts again
// each time it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}  // namespace engine

class CountdownTimer : public engine::Behaviour {
  ENGINE_COMPONENT(CountdownTimer, engine::Behaviour)

 public:
  // ---- scene data ----
  float countdownTime = 5.f;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::GameObject> btnClose;
  float currentTime = 0.f;

  void OnEnable() override;

 private:
  engine::Routine CountDown();
};
