/*
 * Attaching gives the object a RectTransform when its transform is not one already.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Mask::OnAttached() {
  if (!dynamic_cast<RectTransform*>(gameObject()->transform())) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine
