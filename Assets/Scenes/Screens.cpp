#include "Scenes/Screens.h"

#include "Base/Ads/Scripts/AdSceneObjects.h"
#include "DromelSDK/NotificationData.h"
#include "DromelSDK/NotificationManager.h"
#include "DromelSDK/SDKManager.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "Scenes/SalonParts.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Shell/Screens/Loader.h"
#include "Scripts/Shell/Promotion/MoreGamesButton.h"
#include "Scripts/Shell/Screens/SceneAutoAdvance.h"
#include "Scripts/Shell/Windows/RateUsButton.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::AddBackground;
using ScreenParts::AddLocalizedLabel;
using ScreenParts::AddMoveButton;

namespace Screens {
namespace {
const Vector2 kPill{480, 160};
const Vector2 kRound{220, 220};

GameObject* AddPicture(GameObject* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 center,
                       Vector2 size) {
  GameObject* go = ui::CreateUIObject(name, parent->transform());
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(center);
  auto* image = go->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return go;
}

// The home screen's ways into the windows, along its top edge: the parents' page (behind the
// gate), the rate-us button (it offers itself only once the player has played enough) and the
// more-games page. Their bindings are scene data.
void AddWindowButtons(GameObject* content) {
  Button* parents = ScreenParts::AddButton(content, "ForParentsButton", "UI/Buttons/parents", {-410, 830}, {180, 180});
  parents->onClick.AddPersistentListener([] {
    if (WindowManager::instance) WindowManager::instance->OpenWindowWithPerentalControl("ForParents");
  });

  GameObject* rateUs = ScreenParts::Place(ui::CreateUIObject("RateUs", content->transform()), {0, 840}, {420, 140});
  Button* rate = ScreenParts::AddButton(rateUs, "RateUsButton", "CommonArt/btRate_en", {0, 0}, {420, 140});
  rate->onClick.AddPersistentCall(rate->gameObject()->AddComponent<RateUsButton>(), "PressRateUsButton");

  Button* more = ScreenParts::AddButton(content, "MoreGamesButton", "UI/Buttons/more_games", {410, 830}, {180, 180});
  more->gameObject()->AddComponent<MoreGamesButton>()->moreGamesImage = more->GetComponent<Image>();
  more->onClick.AddPersistentListener([] {
    if (WindowManager::instance) WindowManager::instance->OpenWindow("MoreGames");
  });
}
}  // namespace

void BuildLoading() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Loading");
  AddPicture(content, "Title", Resources::Load<Sprite>("UI/Logo/title"), {0, 300}, {960, 540});
  PlaceAdSceneObjects();
  auto* notifications = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
  notifications->notificationData = Resources::Load<NotificationData>("NotificationData");
  // The services start with the first scene: analytics, then the ads (consent, the SDK, the units).
  SDKManager::Instance();
  GameObject::Create("Loading")->AddComponent<SceneAutoAdvance>()->target = 1;
}

void BuildHome() {
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->backgroundMusic = Templates::Get("Prefabs/BackgroundMusic");
  loader->localizationManager = Templates::Get("Prefabs/LocalizationManager");
  loader->screenLoader = Templates::Get("Prefabs/ScreenLoader");
  loader->settingsManager = Templates::Get("Prefabs/SettingsManager");
  loader->oneShotSound = Templates::Get("Prefabs/OneShotSound");
  loader->windowManager = Templates::Get("Prefabs/WindowManager");
  loader->moreGamesManger = Templates::Get("Prefabs/MoreGamesManger");

  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Home");
  AddPicture(content, "Title", Resources::Load<Sprite>("UI/Logo/title"), {0, 450}, {960, 540});
  AddMoveButton(content, "PlayButton", "UI/Buttons/play", {0, 60}, {300, 300}, "", true, 1, 0.5f,
                ScreenTransition::Slide);
  AddLocalizedLabel(content, "PlayLabel", "play", {0, -150}, {900, 130}, 90);
  NetworkPopupTemplate::Place();
  AddWindowButtons(content);
}

void BuildSelect() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Select");
  AddLocalizedLabel(content, "Title", "select_title", {0, 700}, {1000, 160}, 80);
  AddMoveButton(content, "BackButton", "UI/Buttons/back", {-380, 820}, kRound, "", true, -1, 0.5f,
                ScreenTransition::Slide);
  AddMoveButton(content, "Character0", "UI/Characters/character00", {0, 0}, {560, 560}, "", true, 1, 0.5f,
                ScreenTransition::Slide);
  NetworkPopupTemplate::Place();
}

void BuildSalon() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Salon");
  GameObject* character = SalonParts::AddCharacter(content, {0, 290})->character;
  AddMoveButton(content, "HomeButton", "UI/Buttons/home", {-380, 820}, kRound, "", false, 1, 0.5f,
                ScreenTransition::Slide);
  AddMoveButton(content, "PhotoButton", "UI/Buttons/pill_green", {0, -780}, kPill, "photo", true, 1, 0,
                ScreenTransition::None, character);
  NetworkPopupTemplate::Place();
}

void BuildPhoto() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Photo");
  AddLocalizedLabel(content, "Title", "take_photo", {0, 780}, {1000, 160}, 80);
  AddMoveButton(content, "PlayAgainButton", "UI/Buttons/pill", {0, -780}, kPill, "play_again", false, 1, 0.5f,
                ScreenTransition::Slide);
  NetworkPopupTemplate::Place();
}

}  // namespace Screens
