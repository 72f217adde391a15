#pragma once
// The root of a drawn UI tree. A root canvas lays its rectangle over the whole screen with the
// scale factor screen height / 1920 (a 1080 x 1920 reference matched on height), so local units
// times the scale factor are pixels and world positions are screen pixels (origin bottom-left).
// A canvas below another is a nested one: it draws as part of its parent unless it overrides
// the sorting.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  ENGINE_COMPONENT(Canvas, Behaviour)

 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  // Camera mode draws like overlay: the main camera's world units are screen pixels.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Higher draws on top, and is hit first.
  int sortingOrder = 0;
  // Nested canvases only: sort by their own order instead of drawing inside their parent.
  bool overrideSorting = false;
  // The camera a camera-mode canvas is seen through, for code that maps its corners to the
  // screen; drawing does not read it.
  Ref<Camera> worldCamera;

  Canvas();
  Canvas(const Canvas& o);
  ~Canvas() override;
  // Every live canvas, in creation order.
  static const std::vector<Canvas*>& All();

  bool isRootCanvas() const;
  // Pixels per local unit of the root canvas (screen height / 1920).
  float scaleFactor() const;
  static float ScreenScaleFactor();
  // The canvas this one draws in (itself when root or sorting on its own).
  Canvas* rootCanvas() const;

  // Puts a root canvas's rectangle over the screen (done each frame; cheap when nothing changed).
  void UpdateRootLayout();

  void Awake() override;
  void OnEnable() override;

 protected:
  void OnAttached() override;
};

}  // namespace engine
