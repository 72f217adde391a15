#include "engine/ui/UiTypes.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

unsigned UiTypes::Classify(const Component* c, const std::type_info* t) {
  // Every type met so far; the direct-mapped table in front of it holds the latest per slot.
  static std::vector<Entry> known;
  Entry& slot = table[(reinterpret_cast<std::uintptr_t>(t) >> 4) & (kSlots - 1)];
  for (const Entry& e : known)
    if (e.type == t) return (slot = e).kind;
  unsigned kind = 0;
  if (dynamic_cast<const engine::Graphic*>(c)) kind |= Graphic;
  if (dynamic_cast<const engine::Mask*>(c)) kind |= Mask;
  if (dynamic_cast<const engine::Canvas*>(c)) kind |= Canvas;
  if (dynamic_cast<const engine::RectTransform*>(c)) kind |= RectTransform;
  if (dynamic_cast<const ICanvasRaycastFilter*>(c)) kind |= Filter;
  known.push_back({t, kind});
  return (slot = known.back()).kind;
}

}  // namespace engine
