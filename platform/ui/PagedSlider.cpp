/*
 * Turns drags into page turns by sliding one content rectangle. Two values carry the state:
 * current is the page decided on, pagePosition is where the content stands. A drag moves only
 * pagePosition; its end picks a page and hands it to GoToPage, which sets current at once and
 * leaves Update to bring the content there over the next frames. Update first drops destroyed
 * pages, so the motion works on the pages that are left.
 */
#include "platform/ui/PagedSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UI.h"

namespace platform {
namespace {
using engine::Vector2;

engine::RectTransform* RT(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }

void Fill(engine::RectTransform* rt) {
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}
}  // namespace

PagedSlider* PagedSlider::Create(const std::string& name, engine::Transform* parent) {
  engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
  Fill(RT(go));
  auto* slider = go->AddComponent<PagedSlider>();
  slider->EnsureParts();
  return slider;
}

// Makes only what is missing, so Create, Awake, OnEnable and AddSlide can call it in any order,
// and parts or sprites set beforehand are kept.
void PagedSlider::EnsureParts() {
  engine::GameObject* go = gameObject();
  if (!RT(go)) go->AddComponent<engine::RectTransform>();
  if (!go->GetComponent<engine::Graphic>()) {
    // Drags between and around the pages land on the slider.
    go->AddComponent<engine::Image>()->color = engine::Color::Clear();
  }
  if (!go->GetComponent<engine::Mask>()) go->AddComponent<engine::Mask>()->showMaskGraphic = false;
  if (!content) {
    engine::GameObject* c = engine::ui::CreateUIObject("Content", go->transform());
    Fill(RT(c));
    content = RT(c);
  }
  if (!dots) {
    engine::GameObject* d = engine::ui::CreateUIObject("Dots", go->transform());
    auto* rt = RT(d);
    rt->SetAnchorMin({0.5f, 0});
    rt->SetAnchorMax({0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 48});
    rt->SetAnchoredPosition({0, 40});
    dots = rt;
  }
  if (!dotOn) dotOn = engine::Resources::Load<engine::Sprite>("UI/Dots/on");
  if (!dotOff) dotOff = engine::Resources::Load<engine::Sprite>("UI/Dots/off");
}

void PagedSlider::Awake() { EnsureParts(); }

void PagedSlider::AddSlide(engine::GameObject* page) {
  if (!page) {
    engine::Log::Warning("PagedSlider.AddSlide: no page; nothing added");
    return;
  }
  // Pages may be added before Awake or OnEnable has run, and the next line needs the content.
  EnsureParts();
  page->transform()->SetParent(content.get(), false);
  if (!RT(page)) page->AddComponent<engine::RectTransform>();
  page->transform()->SetLocalScale({1, 1, 1});
  pages.push_back(page);
  LayoutPages();
  UpdateDots();
  Place(pagePosition);
}

engine::GameObject* PagedSlider::Page(int index) const {
  return index >= 0 && index < PageCount() ? pages[static_cast<size_t>(index)].get() : nullptr;
}

// Page i spans anchors [i, i + 1] of the content, which is the slider's own size: every page is
// the slider's size whatever that becomes.
void PagedSlider::LayoutPages() {
  for (size_t i = 0; i < pages.size(); ++i) {
    engine::RectTransform* rt = RT(pages[i].get());
    const float x = static_cast<float>(i);
    rt->SetAnchorMin({x, 0});
    rt->SetAnchorMax({x + 1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
  }
}

void PagedSlider::UpdateDots() {
  if (!dots) return;
  while (dotObjects.size() < pages.size()) {
    engine::GameObject* dot = engine::ui::CreateUIObject("Dot" + std::to_string(dotObjects.size()), dots.get());
    auto* image = dot->AddComponent<engine::Image>();
    image->raycastTarget = false;
    RT(dot)->SetSizeDelta({48, 48});
    dotObjects.push_back(dot);
  }
  while (dotObjects.size() > pages.size()) {
    if (dotObjects.back()) engine::Destroy(dotObjects.back().get());
    dotObjects.pop_back();
  }
  const float n = static_cast<float>(dotObjects.size());
  dots->SetSizeDelta({n * dotSpacing, dots->sizeDelta().y});
  for (size_t i = 0; i < dotObjects.size(); ++i) {
    engine::GameObject* dot = dotObjects[i].get();
    if (!dot) continue;
    // Offsets are centred on the row: three dots at spacing 64 get x = -64, 0 and 64.
    RT(dot)->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * dotSpacing, 0});
    dot->GetComponent<engine::Image>()->sprite = static_cast<int>(i) == current ? dotOn : dotOff;
  }
}

float PagedSlider::PageWidth() const {
  auto* rt = RT(gameObject());
  return rt ? rt->rect().width : 0.f;
}

bool PagedSlider::ToLocal(Vector2 screen, Vector2& local) const {
  auto* rt = RT(gameObject());
  return rt && engine::Affine2D::World(*rt).InverseApply(screen, local);
}

// Higher positions move the content left: 1.5 on a slider 800 wide gives x = -1200. While the
// width is still 0 the offset is 0 too; Update places the content again when idle and so corrects
// it.
void PagedSlider::Place(float pagesAcross) {
  pagePosition = pagesAcross;
  if (content) content->SetAnchoredPosition({-pagePosition * PageWidth(), content->anchoredPosition().y});
}

void PagedSlider::GoToPage(int index, bool animate) {
  if (pages.empty()) return;
  index = std::clamp(index, 0, PageCount() - 1);
  const bool changed = index != current;
  current = index;
  dragging = false;
  // A slider that is off gets no Update to carry a snap through, so it jumps. A snap starts from
  // wherever the content stands, even halfway through another one.
  if (animate && isActiveAndEnabled() && std::fabs(pagePosition - static_cast<float>(current)) > 1e-4f) {
    snapping = true;
    snapFrom = pagePosition;
    snapTime = 0;
  } else {
    snapping = false;
    Place(static_cast<float>(current));
  }
  UpdateDots();
  // Raised last, so a listener that reads the slider or calls GoToPage again finds the new state
  // complete.
  if (changed) onPageChanged.Invoke(current);
}

// GoToPage has already set current, so cutting a snap short lands on its target, and no event is
// raised.
void PagedSlider::StopMotion() {
  dragging = false;
  snapping = false;
  velocity = 0;
  Place(static_cast<float>(current));
}

void PagedSlider::OnEnable() {
  EnsureParts();
  Prune();
  StopMotion();
  UpdateDots();
}

void PagedSlider::OnDisable() { StopMotion(); }

// Pages destroyed by others leave, and the rest close up.
void PagedSlider::Prune() {
  const size_t before = pages.size();
  std::erase_if(pages, [](const engine::Ref<engine::GameObject>& p) { return !p || p->IsDestroying(); });
  if (pages.size() == before) return;
  // The inner max keeps the bounds valid when no page is left: clamping to 0..-1 would be
  // undefined.
  current = std::clamp(current, 0, std::max(0, PageCount() - 1));
  LayoutPages();
  UpdateDots();
  Place(static_cast<float>(current));
}

void PagedSlider::Update() {
  Prune();
  if (snapping) {
    // Unscaled time lets a snap finish while the game is paused. With snapSeconds 0.25 and 0.1 s
    // gone, t is 0.4, and a snap from 0.25 to 1 stands near 0.84.
    snapTime += engine::Time::unscaledDeltaTime();
    const float t = snapSeconds > 0 ? std::min(1.f, snapTime / snapSeconds) : 1.f;
    Place(engine::Easing::Evaluate(engine::Easing::Curve::OutCubic, snapFrom, static_cast<float>(current), t));
    if (t >= 1) snapping = false;
  } else if (!dragging) {
    Place(static_cast<float>(current));  // follows a change of the slider's width
  }
}

void PagedSlider::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left) return;
  // The press clears the old speed but leaves a running snap alone; that stops only when the press
  // becomes a drag.
  velocity = 0;
}

void PagedSlider::OnBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left || !isActiveAndEnabled() || pages.empty()) return;
  // The drag counts from the press, so the threshold's 10 px are not lost.
  Vector2 local;
  if (!ToLocal(e.pressPosition, local)) return;
  dragging = true;
  snapping = false;
  dragStartLocalX = local.x;
  dragStartPosition = pagePosition;
  Vector2 now;
  // Speed is measured from the present point, not from the press, or the distance covered before
  // the drag began would count as one frame's movement.
  lastLocalX = ToLocal(e.position, now) ? now.x : local.x;
  velocity = 0;
  OnDrag(e);
}

void PagedSlider::OnDrag(engine::PointerEventData& e) {
  if (!dragging || e.button != engine::PointerEventData::InputButton::Left) return;
  Vector2 local;
  const float width = PageWidth();
  if (!ToLocal(e.position, local) || width <= 0) return;
  // Moving left raises the position: 200 units left on a page 800 wide adds 0.25.
  float target = dragStartPosition - (local.x - dragStartLocalX) / width;
  // Past the first or the last page the content follows at a third of the finger's pace.
  const float last = static_cast<float>(PageCount() - 1);
  if (target < 0) target /= 3;
  if (target > last) target = last + (target - last) / 3;
  Place(target);
  const float dt = engine::Time::unscaledDeltaTime();
  if (dt > 0) {
    const float frameVelocity = (local.x - lastLocalX) / dt;
    // Zero stands for no sample yet, so the first one counts whole and later ones are averaged in:
    // 800, then 400, gives 600.
    velocity = velocity == 0 ? frameVelocity : velocity * 0.5f + frameVelocity * 0.5f;
  }
  lastLocalX = local.x;
}

void PagedSlider::OnEndDrag(engine::PointerEventData& e) {
  if (!dragging || e.button != engine::PointerEventData::InputButton::Left) return;
  dragging = false;
  const float width = PageWidth();
  const float moved = pagePosition - static_cast<float>(current);  // + : towards the next page
  const float speed = width > 0 ? -velocity / width : 0;           // pages per second, same sign
  int next = current;
  // Distance or speed can turn the page, but a flick counts only in the direction the content has
  // moved. On a page 800 wide, 80 units left is just 0.1 of a page, yet at 1200 units per second
  // the speed is 1.5 and the page turns.
  if (moved > swipeThreshold || (speed > flickSpeed && moved > 0))
    next = current + 1;
  else if (moved < -swipeThreshold || (speed < -flickSpeed && moved < 0))
    next = current - 1;
  // A pull past either end stays on the same page, so GoToPage snaps back without raising the
  // event.
  next = std::clamp(next, 0, PageCount() - 1);
  snapping = false;
  GoToPage(next, true);  // snaps back to the same page too
}

}  // namespace platform
