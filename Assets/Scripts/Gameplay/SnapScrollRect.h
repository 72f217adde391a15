#pragma once
// The paging of the item strip: after a scrolling drag the strip snaps to a page (by the drag's
// distance, or one page on a flick), the page dots show the page, a page sound plays when the
// page changed, and MoveToPanelHandler tells the salon which page is shown.
#include <string>
#include <vector>

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

class SnapScrollRect : public engine::Behaviour {
  ENGINE_COMPONENT(SnapScrollRect, engine::Behaviour)

 public:
  using MoveToPanel = engine::Event<int>;
  // Raised after every snap with the page snapped to, also when the page did not change.
  static MoveToPanel MoveToPanelHandler;

  // Of the snap tween, in normalized scroll units per second.
  float speed = 0.1f;
  Lerpix::EaseType ease = Lerpix::EaseType::easeOutExpo;
  int itemCount = 0;
  int startIndex = 0;
  int previousIndex = 0;
  // One page dot; its first child is the filled mark, inactive in the template.
  engine::Ref<engine::GameObject> scrollBarPoint;
  engine::Ref<engine::Transform> scrollBarPointsGrid;
  // The filled mark of each page's dot, by page.
  std::vector<engine::Ref<engine::GameObject>> fullPoints;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::string leftSoundEvent;
  std::string rightSoundEvent;

  int CurrentIndex() const { return currentIndex; }
  // The scroll view's normalized position along the axis it scrolls; page p of n is at p / (n - 1).
  float ScrollValue() const;
  void SetScrollValue(float value);

  void Start() override;

  // A scrolling drag moved: a snap still running lets go of the strip.
  void OnDrag();
  // A scrolling drag ended: snap to a page.
  void DragEnd();
  void SwitchPoints();
  void UpdateScrollValue(float value) { SetScrollValue(value); }

  // Horizontal speed from which a release is a flick, in pixels per second.
  static constexpr float kFlickSpeed = 100;
  // Gap between neighbouring dots, in dot widths.
  static constexpr float kDotGap = 0.5f;

  static void DeclareMessages(engine::MessageMap<SnapScrollRect>& m) {
    m.Add("UpdateScrollValue", &SnapScrollRect::UpdateScrollValue);
  }

 private:
  float Step() const;
  void ShowMark(int page, bool shown);
  void AddDots();
  int currentIndex = 0;
};
