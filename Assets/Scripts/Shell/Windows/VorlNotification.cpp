#include "Scripts/Shell/Windows/VorlNotification.h"

#include "Scripts/Shell/Tween/Lerpix.h"
#include "Scripts/Shell/Windows/PopUpScale.h"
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

void VorlNotification::Open() { PopUpScale::ScaleIn(window.get(), startScale); }

void VorlNotification::CloseWindow() { StartRoutine(Closing()); }

engine::Routine VorlNotification::Closing() {
  if (window) {
    PopUpScale::ScaleOut(window.get());
    while (Lerpix::HasTween(window.get())) co_await engine::NextFrame();
  }
  gameObject()->SetActive(false);
}
