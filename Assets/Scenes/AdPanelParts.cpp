/*
 * Builds three ad overlays and a progress bar as object trees. The Place functions share one
 * route: AddOverlay makes a root canvas with a backdrop panel, the ad component goes on the root,
 * the visible parts go under the panel, and pointers to those parts are then written into the
 * component's fields. No state is kept here, and the new root is handed back to the caller.
 */
#include "Scenes/AdPanelParts.h"

#include "DromelSDK/CountdownTimer.h"
#include "DromelSDK/Native/FullScreenNativeAd.h"
#include "DromelSDK/PanelLoadAds.h"
#include "DromelSDK/PanelOpenAds.h"
#include "Prefabs/WindowParts.h"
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
using WindowParts::AddPicture;
using WindowParts::AddText;
using WindowParts::kInk;
const Color kCream(1.f, 0.94f, 0.86f, 1);

Text* AddTitle(GameObject* parent, const std::string& key, Vector2 center) {
  return WindowParts::AddLocalized(parent, "Title", key, center, {760, 120}, 64, Color::White());
}

// A root canvas of its own over the screens, with a full-screen backdrop that keeps presses off
// them.
GameObject* AddOverlay(const std::string& rootName, int sortingOrder, GameObject** root, Color backdrop) {
  *root = ui::CreateUIObject(rootName);
  (*root)->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  // What is seen hangs under this child while the caller puts its component on the root, so hiding
  // the panel does not switch that component off.
  GameObject* panel = ui::CreateUIObject("Panel", (*root)->transform());
  Stretch(panel);
  panel->AddComponent<Image>()->color = backdrop;
  return panel;
}
}  // namespace

Slider* AddProgressBar(GameObject* parent, const std::string& name, Vector2 center, Vector2 size, Text** percentText) {
  Image* track = AddPicture(parent, name, "UI/Windows/panel", center, size, true);
  GameObject* bar = track->gameObject();
  // The fill grows from the left edge inside the track's rim.
  GameObject* area = ui::CreateUIObject("FillArea", bar->transform());
  Stretch(area);
  // Between stretched anchors a size delta counts from the parent's size, so this leaves 12 units
  // free on each side: a 700 by 90 bar gets a 676 by 66 fill area.
  ScreenParts::Rect(area)->SetSizeDelta({-24, -24});
  Image* fill = AddPicture(area, "Fill", "UI/Buttons/pill_green", {0, 0}, {0, 0}, true);
  Stretch(fill->gameObject());
  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = ScreenParts::Rect(fill->gameObject());
  slider->interactable = false;
  // The label is as tall as the bar and centred one bar height above it: over a 90-high bar it
  // spans 45 to 135 above the bar's middle. A null pointer, as the app-open popup leaves it, means
  // no label is made.
  if (percentText) *percentText = AddText(bar, "Percent", {0, size.y}, {size.x, size.y}, 56, kInk);
  return slider;
}

GameObject* PlaceBreakPanel() {
  GameObject* root = nullptr;
  GameObject* panel = AddOverlay("PanelLoadAds", kBreakSortingOrder, &root, WindowParts::kShade);
  auto* breakPanel = root->AddComponent<PanelLoadAds>();
  // The upper part: the native medium rectangle shows below it once the interstitial has closed.
  GameObject* content = AddPicture(panel, "Frame", "UI/Windows/frame", {0, 420}, {900, 800}, true)->gameObject();
  // Places inside the frame count from its centre, with 400 units up and down: the title's top
  // edge is at 322 + 60 = 382, the button's lower edge at -230 - 80 = -310.
  AddTitle(content, "ad_break", {0, 322});
  AddPicture(content, "Logo", "UI/Logo/title", {0, 60}, {600, 340}, false)->preserveAspect = true;
  Button* close = WindowParts::AddButton(content, "CloseButton", "UI/Buttons/pill_green", {0, -230}, {540, 160}, true);
  Text* caption = AddText(close->gameObject(), "Text", {0, 0}, {500, 140}, 64, Color::White());
  // The handler is given by name, so renaming ClosePanel in the component needs the same change
  // here.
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
  // The label ends at -190 + 350 = 160 and the close button starts at 430 - 80 = 350, so a long
  // countdown text has room before it meets the button.
  Text* countdown = AddText(panel, "CountdownText", {-190, 860}, {700, 100}, 52, kInk);
  Button* close = ScreenParts::AddButton(panel, "CloseButton", "UI/Buttons/close", {430, 850}, {160, 160});
  auto* timer = panel->AddComponent<CountdownTimer>();
  timer->countdownText = countdown;
  // The timer takes the button as an object and the ad component takes it as a Button; no click
  // call is added here, unlike on the break panel.
  timer->btnClose = close->gameObject();
  fullScreen->panel = panel;
  fullScreen->closeButton = close;
  return root;
}

GameObject* PlaceAppOpenPopup() {
  GameObject* root = nullptr;
  GameObject* content = AddOverlay("PanelOpenAds", kAppOpenSortingOrder, &root, WindowParts::kShade);
  auto* popup = root->AddComponent<PanelOpenAds>();
  // Above the home screen's medium rectangle.
  GameObject* frame = AddPicture(content, "Frame", "UI/Windows/frame", {0, 400}, {900, 700}, true)->gameObject();
  AddTitle(frame, "loading", {0, 272});
  AddPicture(frame, "Logo", "UI/Logo/title", {0, -10}, {480, 270}, false)->preserveAspect = true;
  popup->slider = AddProgressBar(frame, "Slider", {0, -220}, {700, 90});
  popup->panelContent = content;
  return root;
}

}  // namespace AdPanelParts
