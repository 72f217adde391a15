#pragma once
// The toast: a panel that scales in, shows a notice for 3 s and scales out. The window manager
// deactivates and reactivates its object for every notice; each activation after the first
// frame opens it again and schedules a fresh close.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class VorlNotification : public engine::Behaviour {
  ENGINE_COMPONENT(VorlNotification, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> window;
  engine::Ref<engine::Text> massage;
  engine::Vector3 startScale{0, 0, 0};
  bool isStart = false;

  // How long a notice stays before it closes, in game seconds.
  static constexpr float kShowSeconds = 3.f;

  void Start() override;
  void OnEnable() override;
  // Scales the panel out, then deactivates the toast. Called by name after the delay.
  void CloseWindow();

  static void DeclareMessages(engine::MessageMap<VorlNotification>& m) {
    m.Add("CloseWindow", &VorlNotification::CloseWindow);
  }

 private:
  void Open();
  void ScheduleClose();
  engine::Routine Closing();
};
