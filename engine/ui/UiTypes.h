#pragma once
// What a component is to the UI walks (a graphic, a mask, a canvas, a rectangle or a hit filter),
// found once per dynamic type and then by the type's identity: the walks meet every
// component of every UI object on each draw and ray cast, and a dynamic_cast per component
// would cost more than the rest of the walk.
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

class UiTypes {
 public:
  enum : unsigned { Graphic = 1, Mask = 2, Canvas = 4, RectTransform = 8, Filter = 16 };

  // Main thread only, like all scene access.
  static unsigned Of(const Component* c) {
    const std::type_info* t = &typeid(*c);
    const Entry& slot = table[(reinterpret_cast<std::uintptr_t>(t) >> 4) & (kSlots - 1)];
    return slot.type == t ? slot.kind : Classify(c, t);
  }

 private:
  struct Entry {
    const std::type_info* type;
    unsigned kind;
  };
  static constexpr unsigned kSlots = 64;
  static unsigned Classify(const Component* c, const std::type_info* t);
  static inline Entry table[kSlots] = {};
};

}  // namespace engine
