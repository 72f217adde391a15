#include "Scripts/Gameplay/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"

SnapScrollRect::MoveToPanel SnapScrollRect::MoveToPanelHandler;

namespace {
engine::StaticReset resetSnapScrollRect{[] { SnapScrollRect::MoveToPanelHandler.Clear(); }};
}  // namespace

float SnapScrollRect::ScrollValue() const {
  const engine::ScrollRect* view = scrollRect.get();
  if (!view) return 0;
  return view->horizontal ? view->horizontalNormalizedPosition() : view->verticalNormalizedPosition();
}

void SnapScrollRect::SetScrollValue(float value) {
  engine::ScrollRect* view = scrollRect.get();
  if (!view) return;
  if (view->horizontal)
    view->SetHorizontalNormalizedPosition(value);
  else
    view->SetVerticalNormalizedPosition(value);
}

// One page of a strip of fewer than three is the whole way: a single page sits at 0.
float SnapScrollRect::Step() const { return itemCount >= 3 ? 1.f / static_cast<float>(itemCount - 1) : 1.f; }

void SnapScrollRect::Start() {
  scrollRect = GetComponent<engine::ScrollRect>();
  // The start index as the scene gives it, before it is clamped.
  SetScrollValue(static_cast<float>(startIndex) * Step());
  AddDots();
  startIndex = std::clamp(startIndex, 0, std::max(itemCount - 1, 0));
  currentIndex = startIndex;
  ShowMark(currentIndex, true);
}

// The dots stand in one row, centred in their grid, in page order; more than the grid's width
// holds are drawn smaller and closer, so the row stays within it.
void SnapScrollRect::AddDots() {
  fullPoints.clear();
  engine::GameObject* dot = scrollBarPoint.get();
  engine::Transform* grid = scrollBarPointsGrid.get();
  if (!dot || !grid) return;
  auto* dotRect = dynamic_cast<engine::RectTransform*>(dot->transform());
  float pitch = (dotRect ? dotRect->sizeDelta().x : 0) * (1 + kDotGap);
  float scale = 1;
  if (auto* gridRect = dynamic_cast<engine::RectTransform*>(grid); gridRect && pitch > 0 && itemCount > 0) {
    const float room = gridRect->rect().width / static_cast<float>(itemCount);
    if (room > 0 && room < pitch) {
      scale = room / pitch;
      pitch = room;
    }
  }
  for (int page = 0; page < itemCount; ++page) {
    engine::GameObject* copy = engine::Instantiate(dot, grid, false);
    copy->name = dot->name + std::to_string(page);
    if (scale != 1) copy->transform()->SetLocalScale({scale, scale, 1});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(copy->transform()))
      rt->SetAnchoredPosition({(static_cast<float>(page) - static_cast<float>(itemCount - 1) / 2) * pitch, 0});
    engine::Transform* mark = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
    fullPoints.emplace_back(mark ? mark->gameObject() : nullptr);
  }
}

void SnapScrollRect::ShowMark(int page, bool shown) {
  if (page < 0 || page >= static_cast<int>(fullPoints.size())) return;
  if (engine::GameObject* mark = fullPoints[static_cast<size_t>(page)].get()) mark->SetActive(shown);
}

void SnapScrollRect::OnDrag() {
  if (Lerpix::HasTween(gameObject())) Lerpix::Stop(gameObject());
}

void SnapScrollRect::DragEnd() {
  const float step = Step();
  const float v = ScrollValue();
  int i = currentIndex;
  const float velocity = scrollRect ? scrollRect->velocity().x : 0;
  if (std::abs(velocity) >= kFlickSpeed) {
    i += velocity < 0 ? 1 : -1;  // thrown to the left: the next page
  } else {
    const float pages = v / step;
    const float d = pages - static_cast<float>(i);
    // Past half a page the strip goes on to the page reached in the drag's direction.
    if (std::abs(d) > 0.5f) i = static_cast<int>(d < 0 ? std::floor(pages) : std::ceil(pages));
  }
  const float target = std::clamp(step * static_cast<float>(i), 0.f, 1.f);
  Lerpix::ValueTo(gameObject(), Lerpix::Hash("from", v, "to", target, "onupdate", "UpdateScrollValue", "speed", speed,
                                             "easetype", ease));
  previousIndex = currentIndex;
  currentIndex = static_cast<int>(std::nearbyint(target * static_cast<float>(std::max(itemCount - 1, 0))));
  SwitchPoints();
  if (OneShotSound* sound = OneShotSound::instance.get()) {
    if (previousIndex < currentIndex)
      sound->PlayEvent(rightSoundEvent);
    else if (previousIndex > currentIndex)
      sound->PlayEvent(leftSoundEvent);
  }
  MoveToPanelHandler.Raise(currentIndex);
}

void SnapScrollRect::SwitchPoints() {
  ShowMark(previousIndex, false);
  ShowMark(currentIndex, true);
}
