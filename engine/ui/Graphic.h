#pragma once
// Base of everything the UI draws: a colour, whether ray casts hit it, and its triangles.
#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Types.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(Graphic, Behaviour)

 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The canvas it draws in (nearest up the hierarchy), or null.
  Canvas* canvas() const;

  // Appends the graphic's triangles in screen pixels, given the map from its local space to the
  // screen; returns the texture to draw them with (null: untextured).
  virtual const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) = 0;
  // Whether a point of the graphic's local space (its rectangle, pivot at the origin) is a hit
  // of the graphic itself, before the object's filters are asked; by default inside the rect.
  virtual bool HitLocal(Vector2 localPoint, const Rect& rect) const;
  // Sets the rectangle's size to the graphic's natural size (pixels of its picture).
  virtual void SetNativeSize() {}

 protected:
  void OnAttached() override;
};

}  // namespace engine
