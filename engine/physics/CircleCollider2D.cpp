/*
 * Builds the local circle from offset and radius, before any scaling.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

Shape2D CircleCollider2D::LocalShape() const { return Shape2D::Circle({offset().x, offset().y}, radiusValue); }

}  // namespace engine
