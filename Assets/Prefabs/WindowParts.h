#pragma once
// Building blocks of the pop-up layer's templates: a shaded root, pictures, texts and buttons in
// the UI kit's style.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ScrollingWindow;
class Window;

namespace WindowParts {

inline const engine::Color kInk(0.45f, 0.25f, 0.22f, 1);  // the art's outline brown, for texts on cream
inline const engine::Color kShade(0.12f, 0.06f, 0.1f, 0.6f);
inline const engine::Vector2 kFrameSize{900, 1100};
inline constexpr float kRibbonY = 475;  // the frame's title ribbon, from the frame's centre

// A template root with a rectangle over the whole parent and a shade that keeps touches off
// what lies beneath.
engine::GameObject* ShadedRoot(const std::string& name);
// A picture centred at a point of its parent (reference units); it takes no touches.
engine::Image* AddPicture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vector2 center, engine::Vector2 size, bool sliced);
engine::Text* AddText(engine::GameObject* parent, const std::string& name, engine::Vector2 center, engine::Vector2 size,
                      int fontSize, engine::Color color);
// A text taken from the text table by key.
engine::Text* AddLocalized(engine::GameObject* parent, const std::string& name, const std::string& key,
                           engine::Vector2 center, engine::Vector2 size, int fontSize, engine::Color color);
// A picture button that plays the click sound.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vector2 center, engine::Vector2 size, bool sliced);

// Frames are drawn for the reference screen; on taller phones, narrower in reference units, the
// object shrinks so that it and its close button stay on the screen.
void FitToTallScreens(engine::GameObject* g);

// The window's sounds: the pop-up clip when it opens, the close event when it closes.
void SetSounds(Window* window);
// A framed panel centred on the root: the frame, the title on its ribbon and a close button that
// closes the window. Its children are "Title" and "CloseButton".
engine::GameObject* AddFrame(engine::GameObject* root, const std::string& titleKey, Window* window,
                             engine::Vector2 size = kFrameSize);

// Anchors the object to the top centre of its parent, its centre `fromTop` below the top edge.
engine::GameObject* PlaceFromTop(engine::GameObject* g, float fromTop, engine::Vector2 size);

// The height of a scrolling page's header, the first child of its content.
inline constexpr float kPageHeaderHeight = 480;
// A scrolling page over the whole screen: the page frame "Frame" with its scroll view, whose
// viewport "Viewport" holds the content "Content", stretched over it, pivoted at its top. The
// content's first child is the header: the title on a ribbon and a close button. The pinned
// header the window shows once scrolled ("PinnedHeader": its ribbon, then its close button) waits
// inactive beside the frame. Returns the content.
engine::RectTransform* AddPage(engine::GameObject* root, const std::string& titleKey, ScrollingWindow* window);

}  // namespace WindowParts
