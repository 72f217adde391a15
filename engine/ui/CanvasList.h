#pragma once
// The canvases that draw on their own (root canvases and nested ones that override sorting),
// in drawing order: ascending sortingOrder, ties in creation order. And each such canvas's tree
// flattened for ray casts: the objects that can hold a hit, in drawing order, with their
// graphics, masks and hit filters found once. Both are kept until the hierarchy version moves;
// what changes without moving it (poses, rectangles, raycastTarget, sortingOrder,
// overrideSorting, a pending destroy) is left for the reader to look at each time.
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Component;
class RectTransform;
class Transform;

class CanvasList {
 public:
  static std::vector<Canvas*> Sorted();
  // A canvas on this object that sorts on its own (so a walk of its parent skips it).
  static Canvas* OwnSortingCanvas(const GameObject* go);

  // One object of a canvas tree, in depth-first drawing order. Objects with no hittable graphic
  // in their subtree are left out.
  struct Node {
    Transform* transform;
    RectTransform* rect;  // null for a plain transform
    Canvas* nested;       // an enabled canvas on a non-root object: cut off when it sorts on its own
    int parent;           // index of the parent node plus one; 0 for the canvas's own object
    int end;              // one past the last node of its subtree
    int firstGraphic;     // this object's enabled graphics: graphics[firstGraphic, graphicEnd)
    int graphicEnd;
    int firstFilter;  // its live hit-filter components: filters[firstFilter, filterEnd)
    int filterEnd;
    bool mask;  // an enabled mask: nothing below is hit outside the rectangle
  };
  struct Flat {
    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;
    std::vector<Component*> filters;  // each an ICanvasRaycastFilter (cast when asked)
  };
  // The canvas's flattened tree (built on first use after a structural change). The snapshot
  // stays valid for its holder even if a later call rebuilds it.
  static std::shared_ptr<const Flat> Flattened(Canvas* canvas);
};

}  // namespace engine
