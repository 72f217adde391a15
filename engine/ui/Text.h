#pragma once
// A text on the UI, drawn through the render layer's text renderer at the canvas's pixel size:
// it wraps to the rectangle's width and is placed in the rectangle by its alignment. With best
// fit it shrinks from its font size until it fits its rectangle.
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
  // Best fit: the text is drawn at the largest whole size from fontSize down to
  // resizeTextMinSize at which it fits its rectangle: every word whole on a line within the
  // rectangle's width (lines break as the wrap mode says), all lines within its height.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  // Size of the text in canvas units at the current wrapping width.
  float preferredWidth() const;
  float preferredHeight() const;

  // The size the text is drawn at now, in canvas units: fontSize, or under best fit the size
  // chosen for the current rectangle and pixel scale (resizeTextMinSize when none fits).
  int fontSizeUsedForBestFit() const;
  // Whether the text, drawn at that size, fits its rectangle as best fit means it.
  bool FitsRect() const;
  // The part of the rectangle its lines cover, in local units (clipped to what is drawn).
  Rect TextBounds() const;

  const Texture* PopulateMesh(Mesh& mesh, const Affine2D& toScreen) override;
  void SetNativeSize() override;

 private:
  struct Fit {
    int size = 0;
    bool fits = true;
  };
  TextSettings Settings(float pixelsPerUnit, int size, bool forMeasure) const;
  // Pixels per canvas unit where the text is drawn (its world scale under a canvas).
  float PixelsPerUnit() const;
  Fit FitAt(float pixelsPerUnit) const;
  bool Fits(float pixelsPerUnit, int size) const;
  // The drawn quad in local units for a rendered size, and the lines' box inside it.
  Rect Quad(const Rect& rect, Vector2 texturePixels, float pixelsPerUnit) const;

  std::shared_ptr<Texture> rendered;  // kept alive while it is drawn
  // The last best fit, kept while nothing it depends on changes (drawn every frame).
  mutable std::string fitKey;
  mutable Fit fit;
};

}  // namespace engine
