/*
 * Builds the local rectangle from offset and size, before any scaling.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

Shape2D BoxCollider2D::LocalShape() const { return Shape2D::Box({offset().x, offset().y}, {sizeValue.x, sizeValue.y}); }

}  // namespace engine
