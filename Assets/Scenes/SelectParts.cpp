#include "Scenes/SelectParts.h"

#include <fmt/format.h>

#include <string>

#include "Scenes/ScreenParts.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Shell/Screens/SelectManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace SelectParts {
namespace {
// The character's point between the eyes on the card, and its size there: head and shoulders
// over the card's floor band.
const Vector2 kEyes{0, 25};
constexpr float kPortraitScale = 0.4f;     // of the salon's size
constexpr float kPortraitArtScale = 0.5f;  // the portrait atlases' size, of the salon's
// What of the card shows the character: inside the rim, down under the band's edge.
const Vector2 kWindowCenter{0, 35}, kWindowSize{348, 300};

Image* AddPart(GameObject* parent, const std::string& name, std::shared_ptr<Sprite> sprite) {
  GameObject* go = ui::CreateUIObject(name, parent->transform());
  auto* image = go->AddComponent<Image>();
  // A part the atlas lacks draws nothing (an image without a sprite would draw a blank box).
  image->SetEnabled(sprite != nullptr);
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  image->SetNativeSize();
  return image;
}

// The character as the salon stacks it, without its hair: every part at one point with its own
// pivot, in the salon's order. The parts come from the character's portrait atlas, drawn at half
// the salon's size (six characters at the salon's size would hold 43 MB for cards this small);
// its eyebrows are the salon's first frame (character 05 wears character 03's).
void AddPortrait(GameObject* window, int index) {
  const std::string n = fmt::format("{:02d}", index);
  auto atlas = Resources::Load<SpriteAtlas>("Gameplay/Characters/character" + n + "Portrait");
  auto part = [&](const std::string& name) { return atlas ? atlas->GetSprite("character" + n + "_" + name) : nullptr; };
  GameObject* portrait = ui::CreateUIObject("Portrait", window->transform());
  ScreenParts::Rect(portrait)->SetAnchoredPosition(kEyes - kWindowCenter);
  const float scale = kPortraitScale / kPortraitArtScale;
  portrait->transform()->SetLocalScale({scale, scale, 1});
  AddPart(portrait, "Body", part("body"));
  AddPart(portrait, "Head", part("head"));
  AddPart(portrait, "HeadBack_skin", part("headBack_skin"));
  AddPart(portrait, "HeadBack_white", part("headBack_white"));
  AddPart(portrait, "Pupils", part("pupils"));
  AddPart(portrait, "Face", part("happyFace"));
  AddPart(portrait, "Eyebrows", part("eyebrows"));
}
}  // namespace

Button* AddCharacterCard(GameObject* content, SelectManager* select, int index, Vector2 center, bool premium) {
  GameObject* card = ScreenParts::Place(ui::CreateUIObject("Character" + std::to_string(index), content->transform()),
                                        center, kCardSize);
  auto* back = card->AddComponent<Image>();
  back->sprite = Resources::Load<Sprite>("UI/Select/card" + std::to_string(index));
  auto* button = card->AddComponent<Button>();
  button->targetGraphic = back;

  GameObject* window = ScreenParts::Place(ui::CreateUIObject("Window", card->transform()), kWindowCenter, kWindowSize);
  window->AddComponent<Image>()->raycastTarget = false;
  window->AddComponent<Mask>()->showMaskGraphic = false;
  AddPortrait(window, index);
  ScreenParts::Stretch(AddPart(card, "Front", Resources::Load<Sprite>("UI/Select/cardFront"))->gameObject());

  // The choice plays the select screen's own sound; a premium card opens its lock instead, once.
  if (premium) {
    PremiumItem* lock = StripParts::AddLock(button, index, IndicatorKind::Video, kCharacterKey);
    button->onClick.AddPersistentCall(lock, "OnClick");
  } else {
    button->onClick.AddPersistentCall(select, "SeletCharacter", Value(index));
  }
  return button;
}

}  // namespace SelectParts
