/*
 * Builds the rate-us window and the scrolling page for parents from the shared window parts. Each
 * builder makes a shaded root, adds the window component, sets its sounds, and then passes the
 * window to AddFrame or AddPage so that the close button can call it. Buttons are tied to the
 * window by method name, so a renamed method has to be changed in these strings too. The caller
 * receives the root.
 */
#include "Prefabs/RatingTemplates.h"

#include <array>

#include "Prefabs/WindowParts.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Shell/Windows/ForParents.h"
#include "Scripts/Shell/Windows/RateUs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;
using namespace WindowParts;

namespace RatingTemplates {
namespace {
// A pill button with a caption from the text table.
Button* AddCaptionButton(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size,
                         const std::string& captionKey, int fontSize) {
  // Made at the parent's centre; both builders move the button to its real place afterwards.
  Button* button = AddButton(parent, name, sprite, {0, 0}, size, true);
  // The caption box is 60 narrower and 30 lower than the button: a 600 by 170 pill gets 540 by
  // 140.
  AddLocalized(button->gameObject(), "Caption", captionKey, {0, 6}, {size.x - 60, size.y - 30}, fontSize,
               Color::White());
  return button;
}
}  // namespace

GameObject* BuildRateUs() {
  GameObject* root = ShadedRoot("RateUs");
  auto* window = root->AddComponent<RateUs>();
  SetSounds(window);
  GameObject* frame = AddFrame(root, "rate_us_title", window);
  // The component sits on the shaded root, so it needs to be told which child is the visible
  // window.
  window->window = frame;

  // Five stars in a gentle arc.
  const std::array<Vector2, 5> stars{{{-300, 250}, {-150, 290}, {0, 305}, {150, 290}, {300, 250}}};
  for (size_t i = 0; i < stars.size(); ++i)
    AddPicture(frame, "Star" + std::to_string(i), "UI/Stars/full", stars[i], {130, 130}, false);
  Text* message = AddLocalized(frame, "Message", "rate_us_message", {0, 70}, {740, 240}, 52, kInk);
  // Texts from AddLocalized come out bold, so a longer running text is set back to normal.
  message->fontStyle = FontStyle::Normal;

  Button* rate = AddCaptionButton(frame, "RateButton", "UI/Buttons/pill_green", {600, 170}, "rate_now", 56);
  ScreenParts::Place(rate->gameObject(), {0, -170}, {600, 170});
  rate->onClick.AddPersistentCall(window, "RateApp");
  Button* never = AddCaptionButton(frame, "NeverButton", "UI/Buttons/pill_lilac", {600, 130}, "rate_never", 40);
  ScreenParts::Place(never->gameObject(), {0, -370}, {600, 130});
  never->onClick.AddPersistentCall(window, "HideRateUsForever");
  return root;
}

GameObject* BuildForParents() {
  GameObject* root = ShadedRoot("ForParents");
  auto* window = root->AddComponent<ForParents>();
  SetSounds(window);
  RectTransform* content = AddPage(root, "parents_title", window);
  // A page of its own height, taller than the screen, so it scrolls.
  content->SetAnchorMin({0, 1});
  // With both vertical anchors at the top, the size delta is the height itself and no longer an
  // addition to the viewport's. The top pivot from AddPage makes the content hang downwards. The
  // logo ends at 1850 + 210 = 2060, which leaves 100 free below it; anything added lower needs a
  // larger height.
  content->SetSizeDelta({0, 2160});

  // Centred at 820 and 600 tall, the panel runs from 520 to 1120, so it starts 40 below the 480
  // header.
  GameObject* info =
      PlaceFromTop(AddPicture(content->gameObject(), "Info", "UI/Windows/panel", {0, 0}, {0, 0}, true)->gameObject(),
                   820, {900, 600});
  Text* text = AddLocalized(info, "Text", "parents_text", {0, 0}, {800, 520}, 46, kInk);
  text->fontStyle = FontStyle::Normal;
  text->lineSpacing = 1.15f;

  Button* rate =
      AddCaptionButton(content->gameObject(), "RateButton", "UI/Buttons/pill_green", {700, 170}, "rate_game", 54);
  // Spans 1165 to 1335; the privacy button follows at 1385, a gap of 50.
  PlaceFromTop(rate->gameObject(), 1250, {700, 170});
  rate->onClick.AddPersistentCall(window, "RateApp");
  Button* privacy =
      AddCaptionButton(content->gameObject(), "PrivacyButton", "UI/Buttons/pill", {700, 170}, "privacy_policy", 54);
  PlaceFromTop(privacy->gameObject(), 1470, {700, 170});
  privacy->onClick.AddPersistentCall(window, "PrivacyPolicy");

  Image* logo = AddPicture(content->gameObject(), "Logo", "UI/Logo/home", {0, 0}, {0, 0}, false);
  logo->preserveAspect = true;
  // The size is a box to fit into: the logo keeps its proportions inside 700 by 420.
  PlaceFromTop(logo->gameObject(), 1850, {700, 420});
  return root;
}

}  // namespace RatingTemplates
