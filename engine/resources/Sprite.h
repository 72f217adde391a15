#pragma once
// A part of a texture drawn as one picture: its rectangle in the texture (pixels, y from the
// bottom row), its pivot (pixels from the rectangle's bottom-left, as game code reads it), the
// pixels per unit and the 9-slice border (left, bottom, right, top, in pixels).
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Types.h"

namespace engine {

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  // normalizedPivot is in 0..1 of the rectangle. Null texture gives null.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                        Vector2 normalizedPivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {0, 0, 0, 0});
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 normalizedPivot = {0.5f, 0.5f});

  std::string name;

  const std::shared_ptr<Texture>& texture() const { return tex; }
  Rect rect() const { return area; }
  Rect textureRect() const { return area; }
  Vector2 pivot() const { return pivotPixels; }
  Vector2 normalizedPivot() const;
  float pixelsPerUnit() const { return ppu; }
  Vector4 border() const { return borderPixels; }
  // The rectangle in texture coordinates (0..1, v up).
  Rect uvRect() const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture> tex;
  Rect area;
  Vector2 pivotPixels{0, 0};
  float ppu = kDefaultPixelsPerUnit;
  Vector4 borderPixels{0, 0, 0, 0};
};

}  // namespace engine
