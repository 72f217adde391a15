#pragma once
// A texture on the UI (a captured photo, a downloaded picture), or the part uvRect names.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage, Graphic)

 public:
  std::shared_ptr<Texture> texture;
  // Texture coordinates, 0..1 with v up.
  Rect uvRect{0, 0, 1, 1};

  const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) override;
  void SetNativeSize() override;
};

}  // namespace engine
