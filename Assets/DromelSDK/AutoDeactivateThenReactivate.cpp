/*
 * Enabling the component starts a routine that hides the target, waits in real time and shows it
 * again.
 */
#include "DromelSDK/AutoDeactivateThenReactivate.h"

#include "engine/core/GameObject.h"

void AutoDeactivateThenReactivate::OnEnable() {
  if (targetObject) StartRoutine(HideForAWhile());
}

engine::Routine AutoDeactivateThenReactivate::HideForAWhile() {
  targetObject->SetActive(false);
  co_await engine::WaitForSecondsRealtime(delay);
  // Tested again because the target may have gone during the wait.
  if (targetObject) targetObject->SetActive(true);
}
