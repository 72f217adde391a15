/*
 * Reacts to each scroll notification by comparing the content's vertical offset with a fixed
 * threshold, creating or destroying the pinned header as it is crossed. Subclasses call
 * TakeScrollContent first; until scrollContent is set, scroll notifications do nothing. The
 * header's close button leads to the same CloseWindow as any other close.
 */
#include "Scripts/Shell/Windows/ScrollingWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollingWindow::TakeScrollContent() {
  if (scrollRect) scrollContent = scrollRect->content;
}

void ScrollingWindow::HundleHeaderMessage(const engine::Value& position) { HundleHeader(position.AsVector2()); }

void ScrollingWindow::HundleHeader(engine::Vector2) {
  if (!scrollContent) return;
  const float y = scrollContent->anchoredPosition().y;
  if (headerPopUpClone && y < headerPopUpDistanceFromTop) {
    // Gone at the end of the frame; until then it still counts as shown.
    engine::Destroy(headerPopUpClone.get());
    return;
  }
  // The threshold itself counts as scrolled: at 228 the header is made, at 227 it is removed. An
  // existing copy stops a second one from being added on every further notification.
  if (headerPopUpClone || y < headerPopUpDistanceFromTop || !headerPopUp) return;
  engine::GameObject* copy = engine::Instantiate(headerPopUp.get(), scrollContent->parent(), false);
  copy->SetActive(true);
  headerPopUpClone = copy;
  engine::Button* close = copy->transform()->childCount() > 1
                              ? copy->transform()->GetChild(1)->gameObject()->GetComponent<engine::Button>()
                              : nullptr;
  if (!close) {
    engine::Log::Warning("[ScrollingWindow] The pinned header has no close button on its second child");
    return;
  }
  // The listener holds a Ref and tests it on the click, so a press after the window has been
  // destroyed does nothing.
  engine::Ref<ScrollingWindow> self(this);
  close->onClick.AddListener([self] {
    if (self) self->CloseWindow();
  });
}

void ScrollingWindow::CloseWindow() {
  Window::CloseWindow();
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  CloseWindowEnd();
}
