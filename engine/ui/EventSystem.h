#pragma once
// Routes the pointer to the UI. Each input step it takes the frame's pointer samples: a press
// picks its targets (the nearest down/up/click handler and the nearest drag handler from the
// topmost hit upward) and settles the selection; a drag begins 10 px from the press (the begin
// event alone in its frame), then one drag event per frame in which the pointer moved; a
// release ends the drag and clicks when no drag began and the pointer is still over the press
// target. Escape (the phone's back button) sends cancel to the selected object.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EngineCore;
class GameObject;

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;

  // The one event system (never null).
  static EventSystem* current();
  static void Install(EngineCore& core);

  int pixelDragThreshold = static_cast<int>(kDragThreshold);

  // Every graphic hit at a screen point, topmost first: higher canvas order first, within a
  // canvas the last drawn first. Only active, enabled graphics with raycastTarget, inside every
  // ancestor mask, that no hit-test filter on their object vetoes.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // What a press on `hit` goes to: the nearest object from it upward with a live down, up or click
  // handler; null when none.
  static GameObject* PressTargetFrom(GameObject* hit);
  // Whether the pointer is over a UI graphic now.
  bool IsPointerOverGameObject() const;

  // Null when none, or when the selected object is destroyed.
  GameObject* currentSelectedGameObject() const;
  void SetSelectedGameObject(GameObject* go);
  bool alreadySelecting() const { return selecting; }

  // The pointer's state (for tests and tools).
  const PointerEventData& pointer() const { return data; }
  bool pointerPressed() const { return pressed; }

  // The input step (called by the installed hook).
  void Process();

 private:
  void Press(Vector2 position);
  void Release(Vector2 position);
  void MoveTo(Vector2 position, bool allowBegin);

  PointerEventData data;
  bool pressed = false;
  Ref<GameObject> selected;
  bool selecting = false;
  Vector2 pendingMove{0, 0};
  bool hasPendingMove = false;
};

}  // namespace engine
