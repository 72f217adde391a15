#pragma once
// The state of the pointer that pointer handlers receive: where it is, where it was pressed, how
// far it moved since the last event, and which objects took the press and the drag.
#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position{0, 0};  // screen pixels, origin bottom-left
  Vector2 pressPosition{0, 0};
  Vector2 delta{0, 0};  // since the previous event (begin drag: since the press)
  Vector2 scrollDelta{0, 0};

  // The object under the pointer (topmost hit) now, and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  // The object that took the press (a down, up or click handler), and the raw hit of the press.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  // The object that takes drag events for this press.
  Ref<GameObject> pointerDrag;

  bool eligibleForClick = false;
  bool dragging = false;
  // Handlers of the potential drag may switch the 10 px threshold off (sliders do).
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
