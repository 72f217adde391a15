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
constexpr float kTextLeft = 360;     // the title and the button stand right of the picture

// Anchored at one point of its parent, centred `offset` from it.
GameObject* PlaceAt(GameObject* g, Vector2 anchor, Vector2 offset, Vector2 size) {
  RectTransform* rt = ScreenParts::Rect(g);
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(offset);
  return g;
}

// A banner across the page: the card, the game's picture at the left with the ribbon over its
// corner, the title and the button at the right. The page lays it out by its index, so its
// height follows its width.
GameObject* BuildWideBanner() {
  GameObject* t = GameObject::CreateTemplate("WideBanner");
  auto* rt = t->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({-2 * kBannerMargin, 361});
  auto* banner = t->AddComponent<WideBanner>();

  Image* card = AddPicture(t, "Card", "UI/Promo/card", {0, 0}, {0, 0}, true);
  Stretch(card->gameObject());
  GameObject* picture = ui::CreateUIObject("Picture", t->transform());
  banner->bannerImage = picture->AddComponent<Image>();  // the game's picture comes with each banner
  banner->bannerImage->raycastTarget = false;
  banner->bannerImage->preserveAspect = true;
  PlaceAt(banner->bannerImage->gameObject(), {0, 0.5f}, {185, 0}, {300, 300});

  Image* ribbon = AddPicture(t, "Ribbon", "UI/Promo/ribbon", {0, 0}, {0, 0}, false);
  PlaceAt(ribbon->gameObject(), {0, 1}, {150, -42}, {260, 84});
  banner->ribbonText = AddText(ribbon->gameObject(), "Text", {0, 4}, {220, 60}, 34, Color::White());

  banner->gameTitle = AddText(t, "Title", {0, 0}, {0, 0}, 58, kInk);
  RectTransform* title = ScreenParts::Rect(banner->gameTitle->gameObject());
  title->SetAnchorMin({0, 0.5f});
  title->SetAnchorMax({1, 1});
  title->SetOffsetMin({kTextLeft, 0});
  title->SetOffsetMax({-30, -24});

  Button* button = AddButton(t, "Button", "UI/Buttons/pill", {0, 0}, {0, 0}, true);
  PlaceAt(button->gameObject(), {1, 0.5f}, {-335, -78}, {540, 140});
  button->onClick.AddPersistentCall(banner, "TapOnBanner");
  banner->btnGetFreeImage = button->GetComponent<Image>();
  banner->btnGetFreeText = AddText(button->gameObject(), "Text", {0, 6}, {490, 110}, 44, Color::White());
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
