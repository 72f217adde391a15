/*
 * Assembles UI objects for the scene builders out of two layers of helpers. The lower layer only
 * writes anchors, size and position on a rectangle transform; the upper one creates objects, adds
 * their components and calls the lower layer to place them. Buttons build on the labels, and the
 * screen-changing button builds on the plain one. Nothing is kept between calls: each object
 * belongs to the parent passed in, and the returned pointer lets the caller adjust it further.
 */
#include "Scenes/ScreenParts.h"

#include <algorithm>

#include "Scripts/Shell/Audio/ClickSound.h"
#include "Scripts/Shell/Text/LocalizedText.h"
#include "Scripts/Shell/Screens/ScreenMoveButton.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace ScreenParts {

// Gives null for an object with a plain transform; the helpers below use the result unchecked, so
// pass them UI objects only.
RectTransform* Rect(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

void Stretch(GameObject* g) {
  auto* rt = Rect(g);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // With the anchors on the parent's corners the size is a difference from the parent's, so zero
  // means exactly as large.
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

GameObject* Place(GameObject* g, Vector2 center, Vector2 size) {
  // The anchors stay as they were, so the centre is measured from wherever they already lie.
  auto* rt = Rect(g);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(center);
  return g;
}

GameObject* Pin(GameObject* g, Vector2 anchor, Vector2 offset) {
  auto* rt = Rect(g);
  // Both anchors meet in one point, so the size set earlier stays absolute; only the earlier
  // position is replaced.
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetAnchoredPosition(offset);
  return g;
}

GameObject* SpanWidth(GameObject* g, float margin, float centerY, float height) {
  auto* rt = Rect(g);
  rt->SetAnchorMin({0, 0.5f});
  rt->SetAnchorMax({1, 0.5f});
  // The width is relative to the parent's and the height absolute: a margin of 60 gives -120, so a
  // parent 1080 wide leaves 960.
  rt->SetSizeDelta({-2 * margin, height});
  rt->SetAnchoredPosition({0, centerY});
  return g;
}

void FitLabel(Text* text) {
  text->resizeTextForBestFit = true;
  // Reads the font size, so set that first: 80 may shrink to 40, while 36 stops at 24 rather than
  // 18.
  text->resizeTextMinSize = std::max(24, text->fontSize / 2);
}

GameObject* CreateScreenRoot(int sortingOrder) {
  GameObject* root = ui::CreateUIObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  GameObject* content = ui::CreateUIObject("Content", root->transform());
  Stretch(content);
  return content;
}

GameObject* AddBackground(GameObject* content, const std::string& spritePath) {
  GameObject* bg = ui::CreateUIObject("Background", content->transform());
  Stretch(bg);
  auto* image = bg->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(spritePath);
  image->aspectMode = Image::AspectMode::Cover;
  image->raycastTarget = false;
  // Siblings draw in order, so this keeps the picture at the back even when other content was
  // added before it.
  bg->transform()->SetAsFirstSibling();
  return bg;
}

GameObject* AddCardPanel(GameObject* parent, const std::string& name, Vector2 cardCenter, Vector2 cardSize) {
  GameObject* panel = ui::CreateUIObject(name, parent->transform());
  Stretch(panel);
  panel->AddComponent<Image>()->color = Color(0.2f, 0.1f, 0.1f, 0.55f);
  GameObject* card = Place(ui::CreateUIObject("Card", panel->transform()), cardCenter, cardSize);
  auto* image = card->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>("UI/Windows/panel");
  image->type = Image::Type::Sliced;
  return panel;
}

GameObject* AddLocalizedLabel(GameObject* parent, const std::string& name, const std::string& key, Vector2 center,
                              Vector2 size, int fontSize) {
  GameObject* label = ui::CreateUIObject(name, parent->transform());
  Place(label, center, size);
  auto* text = label->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color(0.35f, 0.2f, 0.3f, 1);
  FitLabel(text);
  label->AddComponent<LocalizedText>()->key = key;
  return label;
}

GameObject* AddPillLabel(GameObject* pill, const std::string& name, const std::string& key, Vector2 pillSize,
                         int fontSize) {
  // The face of a pill is its upper part (the lip lies below) between its round ends.
  const Vector2 face{pillSize.x - pillSize.y * 0.7f, pillSize.y * 0.62f};
  // A 420 by 140 pill gives a face of 322 by 86.8, raised 7 units above the pill's centre.
  return AddLocalizedLabel(pill, name, key, {0, pillSize.y * 0.05f}, face, fontSize);
}

Button* AddButton(GameObject* parent, const std::string& name, const std::string& spritePath, Vector2 center,
                  Vector2 size, const std::string& captionKey) {
  GameObject* go = ui::CreateUIObject(name, parent->transform());
  Place(go, center, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(spritePath);
  image->preserveAspect = true;
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = image;
  go->AddComponent<ClickSound>()->clipName = "click";
  if (!captionKey.empty()) {
    // The caption is sized from the size argument, not the final rectangle, so a button stretched
    // afterwards keeps a caption fitted to the old size.
    GameObject* caption = AddPillLabel(go, "Caption", captionKey, size, static_cast<int>(size.y * 0.36f));
    // Replaces the dark colour every localized label starts with.
    caption->GetComponent<Text>()->color = Color::White();
  }
  return button;
}

Button* AddMoveButton(GameObject* parent, const std::string& name, const std::string& spritePath, Vector2 center,
                      Vector2 size, const std::string& captionKey, bool relative, int target, float duration,
                      ScreenTransition transition, GameObject* carry) {
  Button* button = AddButton(parent, name, spritePath, center, size, captionKey);
  auto* move = button->gameObject()->AddComponent<ScreenMoveButton>();
  move->relative = relative;
  move->target = target;
  move->duration = duration;
  move->transition = transition;
  move->carry = carry;
  // The method is bound by name, so renaming Move means changing this string too.
  button->onClick.AddPersistentCall(move, "Move");
  return button;
}

}  // namespace ScreenParts
