#include "Scenes/Screens.h"

#include "Base/Ads/Scripts/AdSceneObjects.h"
#include "DromelSDK/NotificationData.h"
#include "DromelSDK/NotificationManager.h"
#include "DromelSDK/LoadingScreen.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "Scenes/AdPanelParts.h"
#include "Scenes/PhotoParts.h"
#include "Scenes/SalonParts.h"
#include "Scenes/SelectParts.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Shell/Screens/HomeManager.h"
#include "Scripts/Shell/Screens/Loader.h"
#include "Scripts/Shell/Promotion/MoreGamesButton.h"
#include "Scripts/Shell/Screens/SelectManager.h"
#include "Scripts/Shell/Windows/RateUsButton.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::AddBackground;
using ScreenParts::AddLocalizedLabel;
using ScreenParts::AddMoveButton;
using ScreenParts::Pin;
using ScreenParts::SpanWidth;

namespace Screens {
namespace {
const Vector2 kRound{220, 220};
// The corner buttons' place from the top-left corner, on every screen shape.
const Vector2 kTopLeft{0, 1};
const Vector2 kCornerOffset{160, -140};
const Vector2 kTopRight{1, 1};
constexpr float kCornerButton = 180;  // the home screen's square buttons in its top corners
// Titles span the screen less this margin on each side.
constexpr float kTitleMargin = 60;
// The select screen's last characters open through their locks.
constexpr int kPremiumCharacters = 2;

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
void AddWindowButtons(GameObject* content, HomeManager* home) {
  Button* parents =
      ScreenParts::AddButton(content, "ForParentsButton", "UI/Buttons/parents", {0, 0}, {kCornerButton, kCornerButton});
  Pin(parents->gameObject(), kTopLeft, kCornerOffset);
  parents->onClick.AddPersistentCall(home, "PressForParentsButton");
  home->forParentsButton = parents->gameObject();

  // Between the corner buttons, narrowing with the screen; its picture keeps its shape.
  const float margin = kCornerOffset.x + kCornerButton / 2 + 20;
  GameObject* rateUs = SpanWidth(ui::CreateUIObject("RateUs", content->transform()), margin, 840, 140);
  Button* rate = ScreenParts::AddButton(rateUs, "RateUsButton", "CommonArt/btRate_en", {0, 0}, {0, 0});
  ScreenParts::Stretch(rate->gameObject());
  rate->onClick.AddPersistentCall(rate->gameObject()->AddComponent<RateUsButton>(), "PressRateUsButton");
  home->rateUsButton = rateUs;

  Button* more = ScreenParts::AddButton(content, "MoreGamesButton", "UI/Buttons/more_games", {0, 0},
                                        {kCornerButton, kCornerButton});
  Pin(more->gameObject(), kTopRight, {-kCornerOffset.x, kCornerOffset.y});
  more->gameObject()->AddComponent<MoreGamesButton>()->moreGamesImage = more->GetComponent<Image>();
  more->onClick.AddPersistentListener([] {
    if (WindowManager::instance) WindowManager::instance->OpenWindow("MoreGames");
  });
}

// A title from the text table across the top of the screen, narrowing with the screen.
GameObject* AddTitle(GameObject* content, const std::string& key, float centerY) {
  GameObject* title = AddLocalizedLabel(content, "Title", key, {0, 0}, {0, 0}, 80);
  SpanWidth(title, kTitleMargin, centerY, 150);
  return title;
}
}  // namespace

void BuildLoading() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Loading");
  SpanWidth(AddPicture(content, "Title", Resources::Load<Sprite>("UI/Logo/title"), {0, 0}, {0, 0}), kTitleMargin, 300,
            540);
  // The native-ad facade comes before the loading screen, which follows its opening interstitial.
  PlaceAdSceneObjects();
  auto* notifications = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
  notifications->notificationData = Resources::Load<NotificationData>("NotificationData");
  // The loading screen starts the services (analytics, then the ads: consent, the SDK, the units)
  // and holds the home screen back until the opening interstitial is done.
  auto* loading = GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
  Text* percent = nullptr;
  loading->progressBar = AdPanelParts::AddProgressBar(content, "ProgressBar", {0, -600}, {800, 100}, &percent);
  loading->progressText = percent;
}

void AddLoader() {
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->backgroundMusic = Templates::Get("Prefabs/BackgroundMusic");
  loader->localizationManager = Templates::Get("Prefabs/LocalizationManager");
  loader->screenLoader = Templates::Get("Prefabs/ScreenLoader");
  loader->settingsManager = Templates::Get("Prefabs/SettingsManager");
  loader->oneShotSound = Templates::Get("Prefabs/OneShotSound");
  loader->windowManager = Templates::Get("Prefabs/WindowManager");
  loader->moreGamesManger = Templates::Get("Prefabs/MoreGamesManger");
}

void BuildHome() {
  AddLoader();

  GameObject* controller = GameObject::Create("HomeManager");
  controller->tag = "SceneManager";
  auto* home = controller->AddComponent<HomeManager>();

  // Top to bottom, each clear of the next once laid out for the banner: the logo (narrowing on
  // tall phones), the Play button with its label on a pill of its own just below it (a tap on the
  // pill plays too), and the salon standing on the hills, its sign showing a heart, with the
  // studio cat, its host, beside the door.
  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Home");
  home->logo = SpanWidth(AddPicture(content, "Logo", Resources::Load<Sprite>("UI/Logo/home"), {0, 0}, {0, 0}),
                         kTitleMargin, 570, 480);
  home->logoOriginalScale = home->logo->transform()->localScale();
  Button* play = ScreenParts::AddButton(content, "PlayButton", "UI/Buttons/play", {0, 100}, {260, 260});
  play->onClick.AddPersistentCall(home, "PressPlayButton");
  const Vector2 pillSize{420, 140};
  GameObject* pill = AddPicture(play->gameObject(), "LabelPill", Resources::Load<Sprite>("UI/Buttons/pill_butter"),
                                {0, -215}, pillSize);
  pill->GetComponent<Image>()->raycastTarget = true;
  ScreenParts::AddPillLabel(pill, "PlayLabel", "play", pillSize, 72);
  AddPicture(content, "Shop", Resources::Load<Sprite>("UI/Home/shop"), {-130, -490}, {490, 476});
  // The cat stands on the hill by the door; it shrinks about its feet.
  GameObject* presenter =
      AddPicture(content, "Presenter", Resources::Load<Sprite>("UI/Home/presenter"), {275, -717}, {300, 418});
  ScreenParts::Rect(presenter)->SetPivot({0.5f, 0.03f});
  home->presenter = presenter;
  NetworkPopupTemplate::Place();
  AdPanelParts::PlaceAppOpenPopup();
  AddWindowButtons(content, home);
}

void BuildSelect() {
  GameObject* controller = GameObject::Create("SelectManager");
  controller->tag = "SceneManager";
  auto* select = controller->AddComponent<SelectManager>();
  select->soundEventName = "Select Character";

  GameObject* content = ScreenParts::CreateScreenRoot();
  AddBackground(content, "UI/Backgrounds/Select");
  AddTitle(content, "select_title", 620);
  Button* back = ScreenParts::AddButton(content, "BackButton", "UI/Buttons/back", {0, 0}, kRound);
  Pin(back->gameObject(), kTopLeft, kCornerOffset);
  back->onClick.AddPersistentCall(select, "BackScreen");
  select->backButton = back->gameObject();
  // Three by two on the stage below the title, the last two premium: the medium-rectangle ad this
  // screen asks for stands over the lower part of the screen, so the cards keep above it (and
  // within the 864 units a 1080x2400 screen shows across).
  for (int i = 0; i < SelectParts::kCharacters; ++i) {
    const Vector2 at{285.f * static_cast<float>(i % 3 - 1), i < 3 ? 390.f : 80.f};
    Button* card = SelectParts::AddCharacterCard(content, select, i + 1, at,
                                                 i + 1 > SelectParts::kCharacters - kPremiumCharacters);
    card->transform()->SetLocalScale(Vector3(0.75f, 0.75f, 1));
  }
  NetworkPopupTemplate::Place();
  AdPanelParts::PlaceAppOpenPopup();
}

void BuildSalon() {
  SalonParts::BuildSalon();
  AdPanelParts::PlaceAppOpenPopup();
}

void BuildPhoto() {
  PhotoParts::BuildPhoto();
  AdPanelParts::PlaceAppOpenPopup();
}

}  // namespace Screens
