#include "Scenes/AdPanelParts.h"

#include "DromelSDK/CountdownTimer.h"
#include "DromelSDK/Native/FullScreenNativeAd.h"
#include "DromelSDK/PanelLoadAds.h"
#include "DromelSDK/PanelOpenAds.h"
#include "Scenes/ScreenParts.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::Place;
using ScreenParts::Stretch;

namespace AdPanelParts {
namespace {
const Color kShade(0.12f, 0.06f, 0.1f, 0.6f);
const Color kInk(0.45f, 0.25f, 0.22f, 1);  // the art's outline brown, for texts on cream
const Color kCream(1.f, 0.94f, 0.86f, 1);

Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 center, Vector2 size,
                Image::Type type = Image::Type::Simple) {
  GameObject* go = Place(ui::CreateUIObject(name, parent->transform()), center, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->type = type;
  image->raycastTarget = false;
  return image;
}

Text* AddText(GameObject* parent, const std::string& name, Vector2 center, Vector2 size, int fontSize, Color color) {
  GameObject* go = Place(ui::CreateUIObject(name, parent->transform()), center, size);
  auto* text = go->AddComponent<Text>();
  text->fontSize = fontSize;
  text->fontStyle = FontStyle::Bold;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = color;
  return text;
}

Text* AddTitle(GameObject* parent, const std::string& key, Vector2 center, int fontSize, Color color) {
  auto* text = ScreenParts::AddLocalizedLabel(parent, "Title", key, center, {760, 120}, fontSize)->GetComponent<Text>();
  text->fontStyle = FontStyle::Bold;
  text->color = color;
  return text;
}

// A root canvas of its own over the screens, with a full-screen shade that keeps presses off them.
GameObject* AddOverlay(const std::string& rootName, int sortingOrder, GameObject** root, Color shade) {
  *root = ui::CreateUIObject(rootName);
  (*root)->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  GameObject* panel = ui::CreateUIObject("Panel", (*root)->transform());
  Stretch(panel);
  panel->AddComponent<Image>()->color = shade;
  return panel;
}

Button* AddPillButton(GameObject* parent, const std::string& name, Vector2 center, Text** caption) {
  Button* button = ScreenParts::AddButton(parent, name, "UI/Buttons/pill_green", center, {540, 160});
  auto* image = button->GetComponent<Image>();
  image->type = Image::Type::Sliced;
  image->preserveAspect = false;
  *caption = AddText(button->gameObject(), "Text", {0, 0}, {500, 140}, 64, Color::White());
  return button;
}
}  // namespace

Slider* AddProgressBar(GameObject* parent, const std::string& name, Vector2 center, Vector2 size, Text** percentText) {
  Image* track = AddImage(parent, name, "UI/Windows/panel", center, size, Image::Type::Sliced);
  GameObject* bar = track->gameObject();
  // The fill grows from the left edge inside the track's rim.
  GameObject* area = ui::CreateUIObject("FillArea", bar->transform());
  Stretch(area);
  ScreenParts::Rect(area)->SetSizeDelta({-24, -24});
  Image* fill = AddImage(area, "Fill", "UI/Buttons/pill_green", {0, 0}, {0, 0}, Image::Type::Sliced);
  Stretch(fill->gameObject());
  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = ScreenParts::Rect(fill->gameObject());
  slider->interactable = false;
  if (percentText) *percentText = AddText(bar, "Percent", {0, size.y}, {size.x, size.y}, 56, kInk);
  return slider;
}

GameObject* PlaceBreakPanel() {
  GameObject* root = nullptr;
  GameObject* panel = AddOverlay("PanelLoadAds", kBreakSortingOrder, &root, kShade);
  auto* breakPanel = root->AddComponent<PanelLoadAds>();
  // The upper part: the native medium rectangle shows below it once the interstitial has closed.
  Image* frame = AddImage(panel, "Frame", "UI/Windows/frame", {0, 420}, {900, 800}, Image::Type::Sliced);
  GameObject* content = frame->gameObject();
  AddTitle(content, "ad_break", {0, 322}, 64, Color::White());
  Image* logo = AddImage(content, "Logo", "UI/Logo/title", {0, 60}, {600, 340});
  logo->preserveAspect = true;
  Text* caption = nullptr;
  Button* close = AddPillButton(content, "CloseButton", {0, -230}, &caption);
  close->onClick.AddPersistentCall(breakPanel, "ClosePanel");
  caption->text = "Close";
  breakPanel->panel = panel;
  breakPanel->btnCountDown = close;
  breakPanel->txtCountDown = caption;
  return root;
}

GameObject* PlaceFullScreenNativePanel() {
  GameObject* root = nullptr;
  // The native overlay ad is drawn over this cream page; the countdown and the close button stand
  // in its top corner.
  GameObject* panel = AddOverlay("FullScreenNativeAd", kFullScreenSortingOrder, &root, kCream);
  auto* fullScreen = root->AddComponent<FullScreenNativeAd>();
  Text* countdown = AddText(panel, "CountdownText", {-190, 860}, {700, 100}, 52, kInk);
  Button* close = ScreenParts::AddButton(panel, "CloseButton", "UI/Buttons/close", {430, 850}, {160, 160});
  auto* timer = panel->AddComponent<CountdownTimer>();
  timer->countdownText = countdown;
  timer->btnClose = close->gameObject();
  fullScreen->panel = panel;
  fullScreen->closeButton = close;
  return root;
}

GameObject* PlaceAppOpenPopup() {
  GameObject* root = nullptr;
  GameObject* content = AddOverlay("PanelOpenAds", kAppOpenSortingOrder, &root, kShade);
  auto* popup = root->AddComponent<PanelOpenAds>();
  // Above the home screen's medium rectangle.
  Image* frame = AddImage(content, "Frame", "UI/Windows/frame", {0, 400}, {900, 700}, Image::Type::Sliced);
  AddTitle(frame->gameObject(), "loading", {0, 272}, 64, Color::White());
  Image* logo = AddImage(frame->gameObject(), "Logo", "UI/Logo/title", {0, -10}, {480, 270});
  logo->preserveAspect = true;
  popup->slider = AddProgressBar(frame->gameObject(), "Slider", {0, -220}, {700, 90});
  popup->panelContent = content;
  return root;
}

}  // namespace AdPanelParts
