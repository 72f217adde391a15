/*
 * Switches the brush's animator between sweeping and resting, and silences the stroke once the
 * pointer stands still.
 */
#include "Scripts/Gameplay/SoftBrush.h"

#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

void SoftBrush::Start() {
  MakeupBrush::Start();
  animator = GetComponent<engine::Animator>();
}

void SoftBrush::OnLeaveZone() {
  MakeupBrush::OnLeaveZone();
  Rest(true);
}

void SoftBrush::Rest(bool idle) {
  if (engine::Animator* a = animator.get()) a->SetBool("idol", idle);
}

void SoftBrush::CheckStopMove() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const float dx = pointer.x - lastDragPos.x, dy = pointer.y - lastDragPos.y;
  // Squares are compared, which spares a root: the limit is 0.01 pixel, so a move of one pixel
  // counts as motion.
  if (dx * dx + dy * dy > 0.01f * 0.01f) return;
  if (OneShotSound* sound = OneShotSound::instance.get()) sound->Stop();
  Rest(true);
}
