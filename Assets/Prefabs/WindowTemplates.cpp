/*
 * Builds the window manager with its toast, parental gate and dummy banner, and registers it
 * together with the windows it can open. One table, kWindows, drives both sides: Register puts
 * each builder under "Prefabs/Windows/" plus its name, and the manager's builder fetches the same
 * paths and files the windows under the same names. The window templates therefore have to be
 * registered before the manager is built. The categories window is built here too, while the other
 * builders come from the rating and promotion templates.
 */
#include "Prefabs/WindowTemplates.h"

#include "Prefabs/PromotionTemplates.h"
#include "Prefabs/RatingTemplates.h"
#include "Prefabs/WindowParts.h"
#include "Scenes/ScreenParts.h"

#include <array>

#include "Scripts/Gameplay/Categories.h"
#include "Scripts/Shell/Windows/AndroidDialog.h"
#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Windows/SimpleWindow.h"
#include "Scripts/Shell/Windows/VorlNotification.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace WindowTemplates {
namespace {
// Declared early because the table below takes its address.
GameObject* BuildCategories();

// The windows of the table, each with its template's builder.
struct WindowEntry {
  // Serves as the end of the template path and as the key in the manager's windows, so both change
  // together.
  const char* name;
  GameObject* (*build)();
};
// A new window needs only a row here, provided its builder puts a component derived from Window on
// the root.
constexpr std::array<WindowEntry, 4> kWindows{{
    {"RateUs", RatingTemplates::BuildRateUs},
    {"ForParents", RatingTemplates::BuildForParents},
    {"Categories", BuildCategories},
    {"MoreGames", PromotionTemplates::BuildMoreGames},
}};

using ScreenParts::Place;
using ScreenParts::Rect;
using ScreenParts::Stretch;
using namespace WindowParts;

// The salon's kinds of things, a picture each, two by two on the frame; a tile answers a tap
// with its click sound.
GameObject* BuildCategories() {
  GameObject* root = ShadedRoot("Categories");
  auto* window = root->AddComponent<Categories>();
  SetSounds(window);
  GameObject* frame = AddFrame(root, "categories", window);
  const std::array<const char*, 4> kinds{{"hair", "makeup", "clothes", "accessories"}};
  const Vector2 kTile{340, 340};
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Even indices go left and the first two go in the upper row: i = 2 (clothes) lands at (-190,
    // -240). Tiles of 340 leave gaps of 40 across and 50 down.
    const Vector2 at{i % 2 == 0 ? -190.f : 190.f, i < 2 ? 150.f : -240.f};
    Button* tile = AddButton(frame, std::string("Category_") + kinds[i], "UI/Windows/panel", at, kTile, true);
    // The tile itself travels with the call, so one ItemTapped serves all four tiles and can tell
    // which was tapped.
    tile->onClick.AddPersistentCall(window, "ItemTapped", Value(static_cast<Object*>(tile->gameObject())));
    AddPicture(tile->gameObject(), "Picture", std::string("Gameplay/Categories/") + kinds[i], {0, 0}, {250, 250}, false)
        ->preserveAspect = true;
  }
  return root;
}

GameObject* AddToast(GameObject* manager) {
  GameObject* toast = ui::CreateUIObject("Notification", manager->transform());
  Stretch(toast);
  auto* notification = toast->AddComponent<VorlNotification>();
  // Narrow enough for the narrowest screen in reference units (1080x2400 shows 864 of them).
  Image* panel = AddPicture(toast, "Window", "UI/Windows/panel", {0, -560}, {840, 260}, true);
  // The toast object covers the whole parent; the component is given the small panel as its
  // visible part.
  notification->window = panel->gameObject();
  // Its message comes from the caller, in any language and of any length.
  notification->massage = AddText(panel->gameObject(), "Massage", {0, 0}, {760, 220}, 54, kInk);
  ScreenParts::FitLabel(notification->massage.get());
  // The toast starts out hidden.
  toast->SetActive(false);
  return toast;
}

constexpr float kGateRaise = 200;

// The gate's object stays active while its two visible parts start off separately: the shade as a
// disabled component, the content as an inactive child. Showing the gate takes both. The shade is
// outside the content, so it isn't raised or shrunk with it.
ParentalControl* AddGate(GameObject* manager) {
  GameObject* gateObject = ui::CreateUIObject("ParentalControl", manager->transform());
  Stretch(gateObject);
  auto* shade = gateObject->AddComponent<Image>();
  shade->color = kShade;
  shade->SetEnabled(false);
  auto* gate = gateObject->AddComponent<ParentalControl>();

  // Above the screen's middle: the home screen's medium-rectangle ad, drawn over the game, covers
  // the lower part of the screen, and the answers must stay within reach.
  GameObject* content = Place(ui::CreateUIObject("Content", gateObject->transform()), {0, kGateRaise}, kFrameSize);
  FitToTallScreens(content);
  AddPicture(content, "Frame", "UI/Windows/frame", {0, 0}, kFrameSize, true);
  AddLocalized(content, "Title", "gate_title", {0, kRibbonY}, {540, 100}, 56, Color::White());
  AddLocalized(content, "Question", "gate_question", {0, 300}, {780, 90}, 50, kInk);
  // Starts without a text; unlike the title and question it has no key, since the gate sets it at
  // run time.
  gate->drill = AddText(content, "Drill", {0, 140}, {780, 170}, 120, kInk);
  const std::array<Vector2, 4> slots{{{-190, -100}, {190, -100}, {-190, -300}, {190, -300}}};
  for (size_t i = 0; i < slots.size(); ++i) {
    std::string name = "Answer" + std::to_string(i);
    Button* button = AddButton(content, name, "UI/Buttons/pill", slots[i], {340, 150}, true);
    // Each button passes its own index, 0 to 3, to Hide. That index must match the button's place
    // in the two lists below, so all three are filled in the same pass.
    button->onClick.AddPersistentCall(gate, "Hide", Value(static_cast<int>(i)));
    gate->answersButtons.emplace_back(button);
    gate->answersTexts.emplace_back(AddText(button->gameObject(), "Text", {0, 6}, {300, 130}, 80, Color::White()));
  }
  content->SetActive(false);
  return gate;
}

GameObject* BuildManager() {
  GameObject* root = GameObject::CreateTemplate("WindowManager");
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* manager = root->AddComponent<WindowManager>();
  manager->prentelControlPopUpSoundName = kPopUpSound;
  manager->prentelControlHideSoundName = kHideSound;
  for (const auto& entry : kWindows) {
    GameObject* window = Templates::Get(std::string("Prefabs/Windows/") + entry.name);
    // The key is the bare name, such as "RateUs". A template that isn't found is left out, and the
    // manager is built without that window.
    if (window) manager->windows.Set(entry.name, window->GetComponent<Window>());
  }

  GameObject* banner = Place(ui::CreateUIObject("DummyBanner", root->transform()), {0, 0}, {1080, 168});
  // Anchors and pivot at the bottom centre make the 168 tall strip stand on the canvas's lower
  // edge at any screen height.
  Rect(banner)->SetAnchorMin({0.5f, 0});
  Rect(banner)->SetAnchorMax({0.5f, 0});
  Rect(banner)->SetPivot({0.5f, 0});
  auto* bannerImage = banner->AddComponent<Image>();
  bannerImage->color = Color(0.85f, 0.85f, 0.85f, 1);
  banner->SetActive(false);
  manager->dummyBanner = banner;

  // Later siblings are drawn on top, so the gate made after the toast covers it.
  manager->notification = AddToast(root);
  manager->parentalControl = AddGate(root);
  manager->androidDialog = ui::CreateUIObject("AndroidDialog", root->transform())->AddComponent<AndroidDialog>();
  return root;
}
}  // namespace

void Register() {
  // The windows come first, so that their paths are known by the time the manager's builder asks
  // for them.
  for (const auto& entry : kWindows) Templates::Register(std::string("Prefabs/Windows/") + entry.name, entry.build);
  Templates::Register("Prefabs/WindowManager", [] { return BuildManager(); });
}

}  // namespace WindowTemplates
