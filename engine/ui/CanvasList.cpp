#include "engine/ui/CanvasList.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace engine {

std::vector<Canvas*> CanvasList::Sorted() {
  std::vector<Canvas*> out;
  for (Canvas* c : Canvas::All())
    if (c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy() &&
        (c->overrideSorting || c->isRootCanvas()))
      out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

Canvas* CanvasList::OwnSortingCanvas(const GameObject* go) {
  for (auto& c : go->Components())
    if (UiTypes::Of(c.get()) & UiTypes::Canvas)
      if (auto* canvas = static_cast<Canvas*>(c.get()); canvas->enabled() && canvas->overrideSorting) return canvas;
  return nullptr;
}

}  // namespace engine
