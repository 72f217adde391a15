/*
 * Assembles the pieces that the window templates are made of, from single pictures, texts and
 * buttons up to a framed panel and a full scrolling page. The larger helpers are built from the
 * smaller ones: a button is a picture that takes touches, and a frame or page adds a localized
 * title and a close button. Positions are counted from the parent's centre, except where
 * PlaceFromTop, AcrossTheTop or the corner button anchor to the top. AddFrame and AddPage bind
 * calls to the window by method name, so the window component must exist before they run.
 */
#include "Prefabs/WindowParts.h"

#include "Prefabs/WindowTemplates.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Shell/Audio/ClickSound.h"
#include "Scripts/Shell/Screens/TallScreenScaler.h"
#include "Scripts/Shell/Text/LocalizedText.h"
#include "Scripts/Shell/Windows/ScrollingWindow.h"
#include "Scripts/Shell/Windows/Window.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::Place;
using ScreenParts::Stretch;

namespace WindowParts {

GameObject* ShadedRoot(const std::string& name) {
  GameObject* root = GameObject::CreateTemplate(name);
  auto* shade = root->AddComponent<Image>();
  // The image has no sprite, so it is a plain tinted rectangle. Its raycastTarget isn't switched
  // off as in AddPicture, since the shade has to catch touches.
  shade->color = kShade;
  Stretch(root);
  return root;
}

Image* AddPicture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 center, Vector2 size,
                  bool sliced) {
  GameObject* go = Place(ui::CreateUIObject(name, parent->transform()), center, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  // Decoration must not block the shade, page or button behind it; AddButton turns touches on
  // again for its own picture.
  image->raycastTarget = false;
  return image;
}

Text* AddText(GameObject* parent, const std::string& name, Vector2 center, Vector2 size, int fontSize, Color color) {
  GameObject* go = Place(ui::CreateUIObject(name, parent->transform()), center, size);
  auto* text = go->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->fontStyle = FontStyle::Bold;
  text->color = color;
  return text;
}

Text* AddLocalized(GameObject* parent, const std::string& name, const std::string& key, Vector2 center, Vector2 size,
                   int fontSize, Color color) {
  Text* text = AddText(parent, name, center, size, fontSize, color);
  // The table's texts differ in length by language, so the label is set to fit its box. Plain
  // AddText leaves that to its caller.
  ScreenParts::FitLabel(text);
  text->gameObject()->AddComponent<LocalizedText>()->key = key;
  return text;
}

Button* AddButton(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 center, Vector2 size,
                  bool sliced) {
  Image* image = AddPicture(parent, name, sprite, center, size, sliced);
  image->raycastTarget = true;
  // A sliced sprite may take any shape, so it fills the rectangle. A simple one, like the round
  // close button, would be distorted and keeps its proportions.
  image->preserveAspect = !sliced;
  auto* button = image->gameObject()->AddComponent<Button>();
  // The button shows its state on this image.
  button->targetGraphic = image;
  image->gameObject()->AddComponent<ClickSound>()->clipName = "click";
  return button;
}

void SetSounds(Window* window) {
  window->openWindowSoundName = WindowTemplates::kPopUpSound;
  window->closeWindowSoundEvent = WindowTemplates::kWindowCloseEvent;
}

void FitToTallScreens(GameObject* g) { g->AddComponent<TallScreenScaler>(); }

GameObject* AddFrame(GameObject* root, const std::string& titleKey, Window* window, Vector2 size) {
  GameObject* frame = AddPicture(root, "Frame", "UI/Windows/frame", {0, 0}, size, true)->gameObject();
  FitToTallScreens(frame);
  const float top = size.y / 2;
  // Keeps the title at the same distance from the top edge for any frame height. The default gives
  // 550 - (550 - 475) = 475; a frame 700 tall gives 350 - 75 = 275.
  AddLocalized(frame, "Title", titleKey, {0, top - (kFrameSize.y / 2 - kRibbonY)}, {520, 100}, 60, Color::White());
  // On the default frame the centre is at (400, 470), so the 150 wide button reaches x = 475,
  // which is 25 past the frame's edge at 450.
  Button* close = AddButton(frame, "CloseButton", "UI/Buttons/close", {size.x / 2 - 50, top - 80}, {150, 150}, false);
  close->onClick.AddPersistentCall(window, "CloseWindow");
  return frame;
}

GameObject* PlaceFromTop(GameObject* g, float fromTop, Vector2 size) {
  RectTransform* rt = ScreenParts::Rect(g);
  rt->SetAnchorMin({0.5f, 1});
  rt->SetAnchorMax({0.5f, 1});
  rt->SetSizeDelta(size);
  // The anchored position moves the pivot, so `fromTop` measures to the centre only while the
  // object's pivot is in its middle.
  rt->SetAnchoredPosition({0, -fromTop});
  return g;
}

namespace {
constexpr float kPageBorder = 20;  // the page frame's pink edge
const Vector2 kRibbonSize{900, 200};
constexpr float kRibbonFromTop = 120;

// Anchored across the top of its parent, `height` tall.
GameObject* AcrossTheTop(GameObject* g, float height) {
  RectTransform* rt = ScreenParts::Rect(g);
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({1, 1});
  // With the pivot on the top edge, a change of height moves only the lower edge. The zero width
  // delta makes it as wide as the parent.
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, height});
  rt->SetAnchoredPosition({0, 0});
  return g;
}

// The ribbon with the page's title.
void AddTitleRibbon(GameObject* parent, const std::string& titleKey, float fromTop) {
  // The ribbon is 200 tall, so at 120 from the top it covers 20 to 220.
  GameObject* ribbon =
      PlaceFromTop(AddPicture(parent, "Ribbon", "UI/Windows/ribbon", {0, 0}, kRibbonSize, false)->gameObject(), fromTop,
                   kRibbonSize);
  AddLocalized(ribbon, "Title", titleKey, {0, 24}, {540, 100}, 52, Color::White());
}

// At the top-right corner of its parent.
Button* AddCornerCloseButton(GameObject* parent, float fromTop) {
  Button* close = AddButton(parent, "CloseButton", "UI/Buttons/close", {0, 0}, {150, 150}, false);
  RectTransform* rt = ScreenParts::Rect(close->gameObject());
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  // Half the button's width is 75, so its right edge stays 20 inside the parent's, however wide
  // the parent is.
  rt->SetAnchoredPosition({-95, -fromTop});
  return close;
}
}  // namespace

// Control runs both ways between page and window: the scroll view reports movement to the window's
// HundleHeader, and the window gets the scroll view and the pinned header to work with. Both
// headers are made from the same title key.
RectTransform* AddPage(GameObject* root, const std::string& titleKey, ScrollingWindow* window) {
  Image* page = AddPicture(root, "Frame", "UI/Windows/page", {0, 0}, {0, 0}, true);
  page->raycastTarget = true;  // drags anywhere on the page scroll it
  GameObject* frame = page->gameObject();
  Stretch(frame);
  auto* scroll = frame->AddComponent<ScrollRect>();
  scroll->horizontal = false;

  GameObject* viewport = ui::CreateUIObject("Viewport", frame->transform());
  Stretch(viewport);
  // Insets the viewport by the border on each side, so scrolled content is cut off before it
  // covers the frame's edge.
  ScreenParts::Rect(viewport)->SetOffsetMin({kPageBorder, kPageBorder});
  ScreenParts::Rect(viewport)->SetOffsetMax({-kPageBorder, -kPageBorder});
  // The mask takes its shape from this image, so the image has to be there although it isn't
  // drawn. It passes touches by, leaving drags to the page.
  viewport->AddComponent<Image>()->raycastTarget = false;
  viewport->AddComponent<Mask>()->showMaskGraphic = false;

  GameObject* content = ui::CreateUIObject("Content", viewport->transform());
  Stretch(content);
  // Stretched content is just as tall as the viewport. A caller that needs more height sets it
  // afterwards, and the top pivot keeps the header in place when it does.
  ScreenParts::Rect(content)->SetPivot({0.5f, 1});
  scroll->viewport = ScreenParts::Rect(viewport);
  scroll->content = ScreenParts::Rect(content);
  scroll->onValueChanged.AddPersistentCall(window, "HundleHeader");
  window->scrollRect = scroll;

  GameObject* header = AcrossTheTop(ui::CreateUIObject("Header", content->transform()), kPageHeaderHeight);
  // The studio cat peeks out from behind the ribbon and what comes below the header.
  Image* host = AddPicture(header, "Host", "UI/Home/presenter", {0, 0}, {0, 0}, false);
  host->preserveAspect = true;
  // Reaches from 141 to 559, so it hangs 79 below the 480 tall header, where later children of the
  // content cover it.
  PlaceFromTop(host->gameObject(), 350, {300, 418});
  // Added after the cat, because later siblings are drawn on top.
  AddTitleRibbon(header, titleKey, kRibbonFromTop);
  AddCornerCloseButton(header, 90)->onClick.AddPersistentCall(window, "CloseWindow");

  // Pinned over the viewport's top edge: drawn above the content, opaque so nothing shows through.
  GameObject* pinned = AcrossTheTop(ui::CreateUIObject("PinnedHeader", root->transform()), 230);
  auto* bar = pinned->AddComponent<Image>();
  bar->sprite = Resources::Load<Sprite>("UI/Windows/header");
  bar->type = Image::Type::Sliced;
  GameObject* ribbonHolder = ui::CreateUIObject("RibbonHolder", pinned->transform());
  // The holder covers the whole bar, so the ribbon's distance is still measured from the bar's
  // top: 110 puts it at 10 to 210 of 230.
  Stretch(ribbonHolder);
  AddTitleRibbon(ribbonHolder, titleKey, 110);
  // The window binds it when it pins a copy.
  AddCornerCloseButton(pinned, 105);
  pinned->SetActive(false);
  window->headerPopUp = pinned;
  return ScreenParts::Rect(content);
}

}  // namespace WindowParts
