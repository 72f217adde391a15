#pragma once
// The strip's drag arbiter. When a drag begins on the strip it decides, once, whether the drag
// scrolls the strip or pulls an item up out of the thumbnail under the finger: a pull needs a
// thumbnail and a first movement at least 45 degrees upward. It ends the drag itself in the first
// frame the pointer is no longer held (or on the back button), wherever the finger was lifted.
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

class ContentTouchManager : public engine::Behaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::ICancelHandler {
  ENGINE_COMPONENT(ContentTouchManager, engine::Behaviour)

 public:
  // The current drag may drive a thumbnail.
  bool canDragThumbnail = true;
  // The thumbnail under the pointer when the drag began.
  engine::Ref<ThumbnailItem> touchThumbnail;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<SnapScrollRect> scrollRectSnap;
  bool isBeginDrag = false;

  void Awake() override;
  void Update() override;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnCancel(engine::BaseEventData& eventData) override;
  // The end of the drag, found by this component itself: the event system's end is not used.
  void OnEndDrag();

 private:
  bool PullsThumbnail() const { return touchThumbnail && canDragThumbnail; }
};
