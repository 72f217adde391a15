#pragma once
// A sprite on the UI: simple, 9-sliced, or filled (a fraction shown, horizontal, vertical or
// radial). Without a sprite it draws its rectangle in its colour.
#include <memory>

#include "engine/render/QuadGeometry.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Image : public Graphic, public ICanvasRaycastFilter {
  ENGINE_COMPONENT(Image, Graphic)

 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  using FillMethod = engine::FillMethod;
  using OriginHorizontal = engine::OriginHorizontal;
  using OriginVertical = engine::OriginVertical;
  using Origin360 = engine::Origin360;

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // One of the Origin* enums as an int (bottom 0 / top 1 for vertical; left 0 / right 1 for horizontal).
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  // Points where the sprite's alpha is below this are not hits (0: the whole rectangle hits).
  float alphaHitTestMinimumThreshold = 0;

  const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) override;
  void SetNativeSize() override;
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

  // The rectangle actually drawn, in local space (narrower than the rect under preserveAspect).
  Rect DrawnRect() const;
};

}  // namespace engine
