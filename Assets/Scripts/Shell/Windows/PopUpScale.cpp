/*
 * Starts Lerpix scale tweens and returns at once, so a caller that must wait polls the tween
 * itself. ScaleIn collapses the panel first so that it grows from nothing; a null panel is
 * ignored.
 */
#include "Scripts/Shell/Windows/PopUpScale.h"

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"

void PopUpScale::ScaleIn(engine::GameObject* panel, const engine::Vector3& to) {
  if (!panel) return;
  panel->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
  Lerpix::ScaleTo(panel, Lerpix::Hash("scale", to, "time", kSeconds, "easetype", Lerpix::EaseType::easeOutBack));
}

void PopUpScale::ScaleOut(engine::GameObject* panel) {
  if (!panel) return;
  Lerpix::ScaleTo(panel, Lerpix::Hash("scale", engine::Vector3(0, 0, 1), "time", kSeconds, "easetype",
                                      Lerpix::EaseType::easeInBack));
}
