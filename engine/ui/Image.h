#pragma once
// A sprite on the UI: simple, 9-sliced, or filled (a fraction shown, horizontal, vertical or
// radial), stretched over its rectangle, fitted inside it or covering it. Without a sprite it
// draws its rectangle in its colour.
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
  // How a simple or filled sprite meets a rectangle of another shape: stretched over it; fitted
  // inside it with its aspect kept (the spare room split by the pivot); or covering all of it
  // with its aspect kept, the sprite cropped around the pivot (backgrounds: nothing stretches
  // and nothing is left bare at any screen shape).
  enum class AspectMode { Stretch, Fit, Cover };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // One of the Origin* enums as an int (bottom 0 / top 1 for vertical; left 0 / right 1 for horizontal).
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  AspectMode aspectMode = AspectMode::Stretch;
  // Fit under its older name: it counts when aspectMode is Stretch.
  bool preserveAspect = false;
  // Points where the sprite's alpha is below this are not hits (0: the whole rectangle hits).
  float alphaHitTestMinimumThreshold = 0;

  const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) override;
  void SetNativeSize() override;
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

  // aspectMode, with preserveAspect read as Fit; sliced and tiled images always stretch.
  AspectMode EffectiveAspectMode() const;
  // The rectangle actually drawn, in local space (smaller than the rect when fitted).
  Rect DrawnRect() const;
  // The part of the sprite drawn, in its texture's pixels (all of it unless covering).
  Rect DrawnSpriteRect() const;

 private:
  struct Placement {
    Rect local;   // where it is drawn
    Rect pixels;  // what of the sprite is drawn there
  };
  Placement Place() const;
};

}  // namespace engine
