#pragma once
// The note on a rewarded test ad: counts down the seconds a player watches before the reward,
// then says it is earned. The reward itself is the ads stand-in's script (it pays on close).
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace platform {

class RewardCountdown : public engine::Behaviour {
  ENGINE_COMPONENT(RewardCountdown, engine::Behaviour)

 public:
  engine::Ref<engine::Text> label;
  float seconds = 5.0f;

  void Start() override;
  void Update() override;

 private:
  void Show();
  float left = -1;
};

}  // namespace platform
