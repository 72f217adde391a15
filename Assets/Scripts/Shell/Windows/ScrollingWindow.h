#pragma once
// A window that is one scrolling page (the parents' page, the more-games page): once the page has
// scrolled 228 units, a copy of its header stays pinned at the top with a close button; closing
// scrolls back to the top and removes the window at once.
#include "Scripts/Shell/Windows/Window.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollingWindow : public Window {
  ENGINE_ABSTRACT_COMPONENT(ScrollingWindow, Window)

 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollContent;
  // Template of the pinned header; its second child carries the header's close button.
  engine::Ref<engine::GameObject> headerPopUp;
  engine::Ref<engine::GameObject> headerPopUpClone;
  static constexpr float headerPopUpDistanceFromTop = 228;

  // The scroll view's value-changed notification; the position itself is not used.
  void HundleHeader(engine::Vector2 position);
  void CloseWindow() override;

  static void DeclareMessages(engine::MessageMap<ScrollingWindow>& m) {
    m.Add("HundleHeader", &ScrollingWindow::HundleHeaderMessage);
  }

 protected:
  void TakeScrollContent();

 private:
  void HundleHeaderMessage(const engine::Value& position);
};
