#pragma once
// The control of a snap zone: the zone moves by its picture's offset when a garment is put on,
// and can be dragged like any worn thing; while dragged its collider shrinks to a fingertip, so
// only where the finger is counts. Released on the drop area it springs back, elsewhere the
// garment comes off.
#include "Scripts/Gameplay/DragDropItem.h"
#include "Scripts/Gameplay/Index_Offset.h"
#include "engine/core/Math.h"

class DragSnapItem : public DragDropItem {
  ENGINE_COMPONENT(DragSnapItem, DragDropItem)

 public:
  engine::Vector3 startLocalPos{0, 0, 0};
  engine::Vector3 startLocalPosWithNewPivot{0, 0, 0};
  engine::Vector2 boxColliderSize{0, 0};
  Index_Offset offsetsByIndex;

  void Start() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  // To the start position plus the offset of the picture shown now.
  void SetItemoffset();

 private:
  void SetColliderSize(engine::Vector2 size);
};
