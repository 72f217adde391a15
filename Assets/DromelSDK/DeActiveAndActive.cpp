/*
 * Enabling the component starts a routine that hides the target, waits in scaled game time and
 * shows it again.
 */
#include "DromelSDK/DeActiveAndActive.h"

#include "engine/core/GameObject.h"

void DeActiveAndActive::OnEnable() {
  if (ObjectTarget) StartRoutine(HideForAWhile());
}

engine::Routine DeActiveAndActive::HideForAWhile() {
  ObjectTarget->SetActive(false);
  co_await engine::WaitForSeconds(HiddenSeconds);
  if (ObjectTarget) ObjectTarget->SetActive(true);
}
