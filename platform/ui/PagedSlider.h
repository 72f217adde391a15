#pragma once
// A UI control that shows pages one at a time: a swipe (a drag past swipeThreshold of the page
// width, or released faster than flickSpeed widths per second) turns one page, with a short
// snap; anything less snaps back. Page dots ("UI/Dots/on" for the page shown, "UI/Dots/off" for
// the others) follow. Pages sit side by side in `content`, each sized to the slider's rectangle,
// which clips them. It runs with its object: switched off, it drops a drag or a snap and stays
// on the page it had decided; AddSlide works while it is off.
// The parts (content, dots, a clear graphic that takes the drags, a mask) are made when missing.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace platform {

class PagedSlider : public engine::Behaviour,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  ENGINE_COMPONENT(PagedSlider, engine::Behaviour)

 public:
  float swipeThreshold = 0.2f;  // of the page width
  float flickSpeed = 1.0f;      // page widths per second
  float snapSeconds = 0.25f;    // unscaled time
  float dotSpacing = 64;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> dots;
  std::shared_ptr<engine::Sprite> dotOn;
  std::shared_ptr<engine::Sprite> dotOff;
  // Raised with the new page's index when a swipe or GoToPage turns the page.
  engine::UiEvent<int> onPageChanged;

  // A slider filling its parent (under parent, if given).
  static PagedSlider* Create(const std::string& name, engine::Transform* parent = nullptr);

  // The page becomes the last page: a child of content, sized to the slider.
  void AddSlide(engine::GameObject* page);
  int PageCount() const { return static_cast<int>(pages.size()); }
  int CurrentPage() const { return current; }
  engine::GameObject* Page(int index) const;
  // Clamped to the pages there are.
  void GoToPage(int index, bool animate = true);
  bool isSnapping() const { return snapping; }
  bool isDragging() const { return dragging; }
  // Where the content is, in pages (1.5: halfway between the second and third page).
  float position() const { return pagePosition; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  void EnsureParts();
  float PageWidth() const;
  bool ToLocal(engine::Vector2 screen, engine::Vector2& local) const;
  void Place(float pages);
  void Prune();
  void LayoutPages();
  void UpdateDots();
  void StopMotion();

  std::vector<engine::Ref<engine::GameObject>> pages;
  std::vector<engine::Ref<engine::GameObject>> dotObjects;
  int current = 0;
  float pagePosition = 0;
  bool dragging = false;
  float dragStartLocalX = 0;
  float dragStartPosition = 0;
  float lastLocalX = 0;
  float velocity = 0;  // local units per second, smoothed over the drag frames
  bool snapping = false;
  float snapFrom = 0;
  float snapTime = 0;
};

}  // namespace platform
