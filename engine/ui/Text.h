#pragma once
// A text on the UI, drawn through the render layer's text renderer at the canvas's pixel size:
// it wraps to the rectangle's width and is placed in the rectangle by its alignment.
#include <memory>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
  ENGINE_COMPONENT(Text, Graphic)

 public:
  Text() { raycastTarget = false; }
  Text(const Text&) = default;

  std::string text;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  // Size of the text in canvas units at the current wrapping width.
  float preferredWidth() const;
  float preferredHeight() const;

  const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) override;
  void SetNativeSize() override;

 private:
  TextSettings Settings(float pixelsPerUnit, bool forMeasure) const;
  std::shared_ptr<Texture> rendered;  // kept alive while it is drawn
};

}  // namespace engine
