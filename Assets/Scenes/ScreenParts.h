#pragma once
// Building blocks of the screens' scenes: the screen root, a background, a title, buttons.
#include <string>

#include "Scripts/Shell/Screens/ScreenTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace ScreenParts {

// The object's rectangle transform (UI objects have one).
engine::RectTransform* Rect(engine::GameObject* g);
// Anchors the object to fill its parent.
void Stretch(engine::GameObject* g);
// Sizes the object and centres it at a point (reference units from the parent's anchor).
engine::GameObject* Place(engine::GameObject* g, engine::Vector2 center, engine::Vector2 size);
// Anchors the object at a point of its parent (0..1; {0, 1} is the top-left corner) and centres
// it there, offset by reference units: it keeps its place by that corner on any screen shape.
engine::GameObject* Pin(engine::GameObject* g, engine::Vector2 anchor, engine::Vector2 offset);
// Spans the object across its parent's width less a margin on each side, at a height from the
// parent's centre: it narrows with a narrow screen.
engine::GameObject* SpanWidth(engine::GameObject* g, float margin, float centerY, float height);
// Best fit for a label: it may shrink to half its size (not below 24) to fit its rectangle.
void FitLabel(engine::Text* text);

// The scene root "Canvas" (a canvas of the given sorting order); returns its first child, the
// screen's content, stretched over the whole screen.
engine::GameObject* CreateScreenRoot(int sortingOrder = 0);
// A full-screen picture behind everything else on the content, covering the screen whatever its
// shape (its sides or its top and bottom cropped, never stretched).
engine::GameObject* AddBackground(engine::GameObject* content, const std::string& spritePath);
// A dimmed layer "name" over the whole parent that takes the touches meant for what lies below,
// with the window card "Card" (its first child) centred at a point.
engine::GameObject* AddCardPanel(engine::GameObject* parent, const std::string& name, engine::Vector2 cardCenter,
                                 engine::Vector2 cardSize);
// A text taken from the text table by key, centred at a point (reference units from the
// parent's centre), with best fit.
engine::GameObject* AddLocalizedLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                                      engine::Vector2 center, engine::Vector2 size, int fontSize);
// A label from the text table on the face of a pill picture of the given size (the game's pill
// drawn unsliced), between its round ends and above its lip.
engine::GameObject* AddPillLabel(engine::GameObject* pill, const std::string& name, const std::string& key,
                                 engine::Vector2 pillSize, int fontSize);
// A picture button at a position (reference units, from the content's centre) with an optional
// caption from the text table, inside the button's face; clicking plays the click sound.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& spritePath,
                          engine::Vector2 center, engine::Vector2 size, const std::string& captionKey = "");
// A button that moves to another screen through the screen loader.
engine::Button* AddMoveButton(engine::GameObject* parent, const std::string& name, const std::string& spritePath,
                              engine::Vector2 center, engine::Vector2 size, const std::string& captionKey,
                              bool relative, int target, float duration, ScreenTransition transition,
                              engine::GameObject* carry = nullptr);

}  // namespace ScreenParts
