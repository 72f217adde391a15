#include "Prefabs/PromotionTemplates.h"

#include "Prefabs/WindowParts.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Promotion/WideBanner.h"
#include "Scripts/Shell/Screens/GameSettings.h"
#include "Scripts/Shell/Windows/MoreGames.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;
using namespace WindowParts;
using ScreenParts::Stretch;

namespace PromotionTemplates {
namespace {
// The studio's games. This game's own entry stands under the settings' gameId with the app's own
// name and package id.
GameID_PromoGmae PromotionTable() {
  GameID_PromoGmae table;
  auto add = [&](int id, const std::string& title, const std::string& androidId, const char* picture,
                 RibbonTitle ribbon, bool show) {
    GameParam game;
    game.gameTitle = title;
    game.androidStoreId = androidId;
    game.bannerImagePath = std::string("MoreGames/") + picture;
    game.ribbonTitle = ribbon;
    game.show = show;
    table.Set(id, game);
  };
  add(3, "Pet Vet Clinic", "com.dromel.petvet", "petvet", RibbonTitle::Popular, true);
  add(5, "Cupcake Bakery", "com.dromel.cupcakebakery", "cupcakes", RibbonTitle::New, true);
  if (auto settings = Resources::Load<GameSettings>("GameSettings"))
    add(settings->gameId, Application::productName(), Application::identifier(), "makeoversalon", RibbonTitle::Popular,
        true);
  add(9, "Dino Puzzle Park", "com.dromel.dinopuzzle", "dinopuzzle", RibbonTitle::Free, true);
  add(11, "Bubble Fish", "com.dromel.bubblefish", "bubblefish", RibbonTitle::Popular, true);
  add(13, "Little Builders", "com.dromel.littlebuilders", "littlebuilders", RibbonTitle::New, false);
  return table;
}

GameObject* BuildManager() {
  GameObject* t = GameObject::CreateTemplate("MoreGamesManger");
  auto* manager = t->AddComponent<MoreGamesManger>();
  manager->promoGames = PromotionTable();
  manager->url = SALON_PROMO_LIST_URL;
  return t;
}

constexpr float kBannerMargin = 20;  // on each side of the page
// A banner as laid out on the reference screen's page; its height follows its width.
const Vector2 kBannerSize{1000, 1000 * WideBanner::WIDE_BANNER_RATIO};

// Placed by fractions of its parent, from where it stands (from the centre) on a parent of
// `parentSize`: on the narrower banners of taller phones it keeps its place and proportions.
GameObject* PlaceIn(GameObject* g, Vector2 parentSize, Vector2 center, Vector2 size) {
  RectTransform* rt = ScreenParts::Rect(g);
  rt->SetAnchorMin((center - size / 2.f) / parentSize + Vector2(0.5f));
  rt->SetAnchorMax((center + size / 2.f) / parentSize + Vector2(0.5f));
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return g;
}

// A text of any length (a game's name, a ribbon or button text from the list) shrinks to fit.
Text* AddFittedText(GameObject* parent, const std::string& name, Vector2 parentSize, Vector2 center, Vector2 size,
                    int fontSize, Color color) {
  Text* text = AddText(parent, name, {0, 0}, {0, 0}, fontSize, color);
  PlaceIn(text->gameObject(), parentSize, center, size);
  ScreenParts::FitLabel(text);
  return text;
}

// A banner across the page: the card, the game's picture at the left with the ribbon over its
// corner, the title and the button at the right. The page lays it out by its index, so its
// height follows its width, and all it holds scales with it.
GameObject* BuildWideBanner() {
  GameObject* t = GameObject::CreateTemplate("WideBanner");
  auto* rt = t->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({-2 * kBannerMargin, kBannerSize.y});
  auto* banner = t->AddComponent<WideBanner>();
  const float left = -kBannerSize.x / 2, top = kBannerSize.y / 2;

  Image* card = AddPicture(t, "Card", "UI/Promo/card", {0, 0}, {0, 0}, true);
  Stretch(card->gameObject());
  GameObject* picture = ui::CreateUIObject("Picture", t->transform());
  banner->bannerImage = picture->AddComponent<Image>();  // the game's picture comes with each banner
  banner->bannerImage->raycastTarget = false;
  banner->bannerImage->preserveAspect = true;
  PlaceIn(picture, kBannerSize, {left + 185, 0}, {300, 300});

  const Vector2 ribbonSize{260, 84};
  Image* ribbon = AddPicture(t, "Ribbon", "UI/Promo/ribbon", {0, 0}, {0, 0}, false);
  PlaceIn(ribbon->gameObject(), kBannerSize, {left + 150, top - 42}, ribbonSize);
  banner->ribbonText = AddFittedText(ribbon->gameObject(), "Text", ribbonSize, {0, 4}, {220, 60}, 34, Color::White());

  // Right of the picture, over the button.
  banner->gameTitle =
      AddFittedText(t, "Title", kBannerSize, {165, (top - 24) / 2}, {kBannerSize.x - 390, top - 24}, 58, kInk);

  const Vector2 buttonSize{540, 140};
  Button* button = AddButton(t, "Button", "UI/Buttons/pill", {0, 0}, {0, 0}, true);
  PlaceIn(button->gameObject(), kBannerSize, {165, -78}, buttonSize);
  button->onClick.AddPersistentCall(banner, "TapOnBanner");
  banner->btnGetFreeImage = button->GetComponent<Image>();
  banner->btnGetFreeText =
      AddFittedText(button->gameObject(), "Text", buttonSize, {0, 6}, {490, 110}, 44, Color::White());
  banner->btnGetFreeSprites = {Resources::Load<Sprite>("UI/Buttons/pill"),
                               Resources::Load<Sprite>("UI/Buttons/pill_green")};
  return t;
}
}  // namespace

void Register() {
  Templates::Register("Prefabs/MoreGamesManger", [] { return BuildManager(); });
  Templates::Register("Prefabs/WideBanner", [] { return BuildWideBanner(); });
}

GameObject* BuildMoreGames() {
  GameObject* root = ShadedRoot("MoreGames");
  auto* window = root->AddComponent<MoreGames>();
  SetSounds(window);
  AddPage(root, "more_games_title", window);
  window->wideBanner = Templates::Get("Prefabs/WideBanner")->GetComponent<WideBanner>();
  return root;
}

}  // namespace PromotionTemplates
