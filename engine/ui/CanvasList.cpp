#include "engine/ui/CanvasList.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::vector<Canvas*> CanvasList::Sorted() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && (c->overrideSorting || c->isRootCanvas())) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

Canvas* CanvasList::OwnSortingCanvas(const GameObject* go) {
  for (auto& c : go->Components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && canvas->overrideSorting)
      return canvas;
  return nullptr;
}

}  // namespace engine
