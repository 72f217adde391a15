#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

unsigned UiTypes::Of(const Component* c) {
  // Main thread only, like all scene access. A direct-mapped table in front of the full list.
  struct Entry {
    const std::type_info* type;
    unsigned kind;
  };
  static Entry table[64] = {};
  static std::vector<Entry> known;
  const std::type_info* t = &typeid(*c);
  Entry& slot = table[(reinterpret_cast<std::uintptr_t>(t) >> 4) & 63];
  if (slot.type == t) return slot.kind;
  for (const Entry& e : known)
    if (e.type == t) {
      slot = e;
      return e.kind;
    }
  unsigned kind = 0;
  if (dynamic_cast<const engine::Graphic*>(c)) kind |= Graphic;
  if (dynamic_cast<const engine::Mask*>(c)) kind |= Mask;
  if (dynamic_cast<const engine::Canvas*>(c)) kind |= Canvas;
  if (dynamic_cast<const engine::RectTransform*>(c)) kind |= RectTransform;
  if (dynamic_cast<const ICanvasRaycastFilter*>(c)) kind |= Filter;
  if (dynamic_cast<const ParticleSystem*>(c)) kind |= Particles;
  known.push_back({t, kind});
  slot = known.back();
  return kind;
}

}  // namespace engine
