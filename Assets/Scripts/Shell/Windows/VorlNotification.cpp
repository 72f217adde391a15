#include "Scripts/Shell/Windows/VorlNotification.h"

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"

void VorlNotification::Start() {
  isStart = true;
  if (window) startScale = window->transform()->localScale();
  Open();
  ScheduleClose();
}

void VorlNotification::OnEnable() {
  // The first activation waits for Start, which takes the laid-out scale first.
  if (!isStart) return;
  Open();
  ScheduleClose();
}

void VorlNotification::ScheduleClose() {
  // A close still pending from an earlier showing survives deactivation; it must not cut this one short.
  CancelInvoke("CloseWindow");
  Invoke("CloseWindow", kShowSeconds);
}

void VorlNotification::Open() {
  if (!window) return;
  window->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
  Lerpix::ScaleTo(window.get(),
                  Lerpix::Hash("scale", startScale, "time", 0.5f, "easetype", Lerpix::EaseType::easeOutBack));
}

void VorlNotification::CloseWindow() { StartRoutine(Closing()); }

engine::Routine VorlNotification::Closing() {
  if (window) {
    Lerpix::ScaleTo(window.get(), Lerpix::Hash("scale", engine::Vector3(0, 0, 1), "time", 0.5f, "easetype",
                                               Lerpix::EaseType::easeInBack));
    while (Lerpix::HasTween(window.get())) co_await engine::NextFrame();
  }
  gameObject()->SetActive(false);
}
