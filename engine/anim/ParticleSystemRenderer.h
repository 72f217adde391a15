#pragma once
// Draws the live particles of the ParticleSystem on its object as a UI graphic, so they take
// their place in the canvas's depth-first draw order and are clipped by ancestor masks like any
// other graphic. Each particle is a square `size` world units (= screen pixels) across at its
// world position, in its colour tinted by `color`: the sprite when one is set (its longer side
// `size`), else a soft round dot or a plain square. Never a ray-cast target.
//
// A ParticleSystem added to a UI object (one with a RectTransform) brings one along, and one that
// has none at its Awake on a UI object gets one then; elsewhere add it yourself.
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystemRenderer : public Graphic {
  ENGINE_COMPONENT(ParticleSystemRenderer, Graphic)

 public:
  enum class Dot { Round, Square };

  ParticleSystemRenderer() { raycastTarget = false; }

  std::shared_ptr<Sprite> sprite;  // each particle's picture; none: a dot
  Dot dot = Dot::Round;

  const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) override;
  bool HitLocal(Vector2, const Rect&) const override { return false; }
};

}  // namespace engine
