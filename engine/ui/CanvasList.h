#pragma once
// The canvases that draw on their own (root canvases and nested ones that override sorting),
// in drawing order: ascending sortingOrder, ties in creation order.
#include <vector>

namespace engine {

class Canvas;
class GameObject;

class CanvasList {
 public:
  static std::vector<Canvas*> Sorted();
  // A canvas on this object that sorts on its own (so a walk of its parent skips it).
  static Canvas* OwnSortingCanvas(const GameObject* go);
};

}  // namespace engine
