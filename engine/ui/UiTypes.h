#pragma once
// What a component is to the UI walks (a graphic, a mask, a canvas, a rectangle, a hit filter),
// found once per dynamic type and then by the type's identity: the walks meet every component
// of every UI object on each draw and ray cast, and a dynamic_cast per component would cost
// more than the rest of the walk.
#include <typeinfo>

namespace engine {

class Component;

class UiTypes {
 public:
  enum : unsigned { Graphic = 1, Mask = 2, Canvas = 4, RectTransform = 8, Filter = 16, Particles = 32 };
  static unsigned Of(const Component* c);
};

}  // namespace engine
