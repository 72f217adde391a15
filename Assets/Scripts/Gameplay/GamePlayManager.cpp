/*
 * Runs the salon: dresses the chosen character, builds the strip's pages, and turns a held press
 * into the current tool's work on the hairs. Awake loads the data the later steps share, Start
 * begins the entrance and the page building, and InitHairs lays out the hairs once their resources
 * are in. Update then sorts input into press, hold and release: a hold fills touchedHair and runs
 * the Apply method of currentToggleItemKind, and a release ends its sounds and particles. The
 * button handlers lead to the photo, the album, the permission panel or home.
 */
#include "Scripts/Gameplay/GamePlayManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "Scripts/Gameplay/Categories.h"
#include "Scripts/Gameplay/GameData.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Gameplay/HairCharacterData.h"
#include "Scripts/Gameplay/HairSpray.h"
#include "Scripts/Gameplay/NativeSprite.h"
#include "Scripts/Gameplay/Pupils.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Gameplay/ToggleItem.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/gallery/NativeGallery.h"

using engine::Vector2;
using engine::Vector3;
using Ease = Lerpix::EaseType;

engine::Ref<GamePlayManager> GamePlayManager::instance;

namespace {
engine::StaticReset resetGamePlayManager{[] { GamePlayManager::instance = nullptr; }};

constexpr const char* kLayoutPath = "model/hair_character_";
constexpr const char* kGameDataPath = "model/GameData";
constexpr const char* kGrantPermissionKey = "grant_permission";
constexpr const char* kRateKey = "rate";
constexpr int kHomeSceneIndex = 1;
constexpr const char* kCategoriesWindow = "Categories";

OneShotSound* Sound() { return OneShotSound::instance.get(); }

void ShowInterstitial(const std::string& position, std::function<void()> onComplete = nullptr) {
  if (TAdManager* ads = TAdManager::Instance())
    ads->ShowInterstitial(AdUnitConfig::AdType::Interstitial, position, std::move(onComplete));
  else if (onComplete)
    onComplete();  // no ad layer in the scene: nothing stands in the way
}

void ShowBanner() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Banner, "");
}

void HideMrec() {
  if (AdManager* ads = AdManager::Instance()) ads->HideMREC();
}

void SetTrigger(Face* face, const char* trigger) {
  if (face) face->SetTrigger(trigger);
}

// The first tween running on an object, if any.
Lerpix* RunningTween(engine::GameObject* go) {
  if (!go) return nullptr;
  for (Lerpix* tween : go->GetComponents<Lerpix>())
    if (tween->IsRunning()) return tween;
  return nullptr;
}
}  // namespace

// The patterns take the number with two digits, the layout path and the event take it bare: 3
// gives "03" in the sprite names but "model/hair_character_3" and "select_character_3".
GamePlayManager::CharacterAssets GamePlayManager::AssetsOf(int n) {
  const std::string two = fmt::format("{:02d}", n);
  auto name = [&](const char* pattern) { return fmt::format(fmt::runtime(pattern), two); };
  return {name(characterAtlasPath),
          name(headName),
          name(bodyName),
          name(pupilsName),
          name(happyFaceName),
          name(headBackWhiteName),
          name(headBackSkinName),
          kLayoutPath + std::to_string(n),
          "select_character_" + std::to_string(n)};
}

void GamePlayManager::Awake() {
  instance = this;
  // The subscriptions made in Awake each have a matching Remove in OnDestroy. A new one needs
  // both, or the handler list would keep pointing at a salon that is gone.
  PremiumItem::OnPremiumAction.Add(this, &GamePlayManager::OnPremiumAction);
  SnapScrollRect::MoveToPanelHandler.Add(this, &GamePlayManager::MoveToPanel);
  ToggleItem::ToggleSwitchToOnHandler.Add(this, &GamePlayManager::ToggleItemSwitchToOn);
  HairSpray::ToggleSpaySwitchToOnHandler.Add(this, &GamePlayManager::HairSprayItemSwitchToOn);

  const int n = engine::Preferences::GetInt("character index", 1);
  const CharacterAssets assets = AssetsOf(n);
  if (auto atlas = engine::Resources::Load<engine::SpriteAtlas>(assets.atlasPath)) {
    const std::pair<engine::Image*, const std::string*> parts[] = {{headImage, &assets.head},
                                                                   {bodyImage, &assets.body},
                                                                   {pupilsImage, &assets.pupils},
                                                                   {faceImage, &assets.happyFace},
                                                                   {headBackWhiteImage, &assets.headBackWhite},
                                                                   {headBackSkinImage, &assets.headBackSkin}};
    // A missing image or sprite skips that part alone; the others are still dressed.
    for (auto [image, name] : parts) {
      if (!image) continue;
      auto sprite = atlas->GetSprite(*name);
      if (!sprite) {
        engine::Log::Error(fmt::format("[Salon] No sprite {} in {}", *name, assets.atlasPath));
        continue;
      }
      NativeSprite::Show(*image, std::move(sprite));
    }
  } else {
    engine::Log::Error(fmt::format("[Salon] No character atlas {}: the character is not dressed", assets.atlasPath));
  }

  // Character 3 starts with a hat on. Its object is switched on after the sprite has loaded, so a
  // failed load leaves it as it was.
  if (n == 3 && hat) {
    if (auto sprite = engine::Resources::Load<engine::Sprite>(fmt::format(fmt::runtime(hatsItemsPath), "item_09_11"))) {
      NativeSprite::Show(*hat, std::move(sprite));
      hat->gameObject()->SetActive(true);
    }
  }

  if (auto layout = engine::Resources::Load<HairCharacterData>(assets.layoutPath)) {
    hairCharacterDatas = layout->data;
  } else {
    engine::Log::Error(fmt::format("[Salon] No hair layout {}: the character has no hair", assets.layoutPath));
  }
  allHairs.clear();
  if (hairTemplate) {
    for (const HairCharacter& record : hairCharacterDatas) {
      engine::Transform* parent = record.isFront ? hairsFront.get() : hairsBack.get();
      engine::GameObject* copy = engine::Instantiate(hairTemplate.get(), parent, false);
      Hair* hair = copy->GetComponent<Hair>();
      if (hair) hair->isFront = record.isFront;
      // One entry per layout record and in the same order, since InitHairs pairs the two lists by
      // index. A copy without a Hair still takes its place, as a null that the loops skip.
      allHairs.emplace_back(hair);
    }
  }

  if (auto data = engine::Resources::Load<GameData>(kGameDataPath)) {
    sprayPanelsDatas = data->panels;
    LockedPanels = data->general.LockedPanels();
  }

  // Subscribed after the records and allHairs are filled, because InitHairs works on both.
  Hair::OnLoadHairResources.Add(this, &GamePlayManager::InitHairs);
  if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->LogEvent(assets.selectEvent);
  ShowBanner();
}

void GamePlayManager::OnDestroy() {
  // The categories window is the salon's: one opened as the move away began goes with it rather
  // than staying over the next screen.
  if (engine::GameObject* open =
          WindowManager::instance ? WindowManager::instance->OpenCopy(kCategoriesWindow) : nullptr)
    if (auto* categories = open->GetComponent<Categories>()) categories->CloseWindowEnd();
  PremiumItem::OnPremiumAction.Remove(this, &GamePlayManager::OnPremiumAction);
  SnapScrollRect::MoveToPanelHandler.Remove(this, &GamePlayManager::MoveToPanel);
  ToggleItem::ToggleSwitchToOnHandler.Remove(this, &GamePlayManager::ToggleItemSwitchToOn);
  HairSpray::ToggleSpaySwitchToOnHandler.Remove(this, &GamePlayManager::HairSprayItemSwitchToOn);
  Hair::OnLoadHairResources.Remove(this, &GamePlayManager::InitHairs);
}

void GamePlayManager::Start() {
  if (face) face->BackToNormal();
  StartRoutine(BuildPanels());
  if (scrollPanel) {
    // A local point one panel height plus bottomLineAddOffset above the panel's origin, turned
    // into a world y. Update compares the pointer's y with it directly, so both must be on the
    // same scale.
    const float top = scrollPanel->rect().height + bottomLineAddOffset;
    bottomLineUserInteraction = scrollPanel->TransformPoint({0, top, 0}).y;
  }
  // The resources may have been loaded before Awake subscribed to their event, and then this call
  // lays out the hairs.
  if (Hair::IsLoadedHairResources()) InitHairs();

  if (character && screen) {
    engine::Transform* t = character->transform();
    // The height before the shift below. It travels through oncompleteparams to
    // AfterCharacterFirstMove, which brings the character back down to it.
    const float y0 = t->position().y;
    // The entrance starts a quarter of the screen's width to the right and 80 up. The first tween
    // takes only x, to 0; the height waits for the second.
    t->SetLocalPosition(t->localPosition() + Vector3(0.25f * screen->rect().width, 80, 0));
    t->SetLocalEulerAngles({0, 0, -2});
    Lerpix::MoveTo(character,
                   Lerpix::Hash("x", 0.0f, "time", 0.8f, "easetype", Ease::easeInOutSine, "islocal", true, "oncomplete",
                                "AfterCharacterFirstMove", "oncompletetarget", gameObject(), "oncompleteparams", y0));
    // The delays put the three turns end to end: to 2 degrees by 0.4 s, to -1 by 0.8 s and upright
    // by 1.2 s.
    Lerpix::RotateTo(character, Lerpix::Hash("z", 2.0f, "time", 0.4f, "easetype", Ease::easeInOutSine));
    Lerpix::RotateTo(character, Lerpix::Hash("z", -1.0f, "time", 0.4f, "easetype", Ease::easeInOutSine, "delay", 0.4f));
    Lerpix::RotateTo(character, Lerpix::Hash("z", 0.0f, "time", 0.4f, "easetype", Ease::easeInOutSine, "delay", 0.8f));
  }
  Invoke("SetRelaxingFace", 0.22f);
  // The entrance takes 0.8 s across, 0.2 s of rest and 0.528 s down, about 1.53 s in all. The
  // loops made at 1.2 s wait another 0.45 s, so they begin to move at 1.65 s, after it has ended.
  Invoke("CharacterRepeatAnim", 1.2f);
  ShowBanner();
}

void GamePlayManager::AfterCharacterFirstMove(float trgetY) {
  Lerpix::MoveTo(character, Lerpix::Hash("y", trgetY, "time", 0.528f, "easetype", Ease::easeOutSine, "delay", 0.2f));
}

void GamePlayManager::SetRelaxingFace() { SetTrigger(face, "Relaxing"); }

// Two back-and-forth loops give the idle movement: the body stretches by 1 percent in height and
// the character moves by 4. Both call SetTweenDelay through onstart, with false for the scale and
// true for the move, so that it knows whose delay to set.
void GamePlayManager::CharacterRepeatAnim() {
  if (body)
    Lerpix::ScaleTo(body,
                    Lerpix::Hash("y", body->transform()->localScale().y * 1.01f, "time", 1.3f, "easetype",
                                 Ease::easeInOutSine, "looptype", Lerpix::LoopType::pingPong, "delay", 0.45f, "onstart",
                                 "SetTweenDelay", "onstarttarget", gameObject(), "onstartparams", false));
  if (character)
    Lerpix::MoveBy(character, Lerpix::Hash("y", 4.0f, "time", 1.3f, "easetype", Ease::easeInOutSine, "looptype",
                                           Lerpix::LoopType::pingPong, "delay", 0.45f, "onstart", "SetTweenDelay",
                                           "onstarttarget", gameObject(), "onstartparams", true));
}

// The legs alternate: out after a rest, straight back, so each object rests once per round trip.
void GamePlayManager::SetTweenDelay(bool isMove) {
  // Each loop has its own flag, so one does not upset the other's alternation. A false flag sets
  // the delay to 0.45 s, a true one to 0, and then it flips.
  bool& flag = isMove ? needToDelayMove : needToDelayScale;
  if (Lerpix* tween = RunningTween(isMove ? character.get() : body.get())) tween->delay = flag ? 0.0f : 0.45f;
  flag = !flag;
}

void GamePlayManager::InitHairs() {
  // The shorter list sets the count: without a hair template allHairs is empty while the records
  // are not.
  const size_t count = std::min(allHairs.size(), hairCharacterDatas.size());
  for (size_t i = 0; i < count; ++i)
    if (Hair* hair = allHairs[i].get()) hair->LayOut(hairCharacterDatas[i]);
  for (const engine::Ref<Hair>& ref : allHairs) {
    Hair* hair = ref.get();
    if (!hair) continue;
    engine::GameObject* go = hair->gameObject();
    // Read after LayOut, as the angle at which the strand comes to rest. With a = 30 it starts at
    // 40, swings to 25 by 0.4 s and to 33 by 0.8 s, and settles at 30 by 1.0 s.
    const float a = hair->transform()->eulerAngles().z;
    hair->transform()->SetEulerAngles({0, 0, a + 10});
    Lerpix::RotateTo(go, Lerpix::Hash("z", a - 5, "time", 0.4f, "easetype", Ease::linear));
    Lerpix::RotateTo(go, Lerpix::Hash("z", a + 3, "time", 0.4f, "delay", 0.4f, "easetype", Ease::linear));
    Lerpix::RotateTo(go, Lerpix::Hash("z", a, "time", 0.2f, "delay", 0.8f, "easetype", Ease::linear));
  }
  PrepareForBannerView(true);
}

engine::Routine GamePlayManager::BuildPanels() {
  if (!scrollPanel || !itemsContent) co_return;
  const float w = scrollPanel->rect().width;
  const int pages = scrollRectSnap ? scrollRectSnap->itemCount : static_cast<int>(panels.size());
  // The full width is set before any page exists, so the content keeps its size while the pages
  // arrive one by one.
  itemsContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w * static_cast<float>(pages));
  for (size_t i = 0; i < panels.size(); ++i) {
    // One page is made per frame, which spreads the work. The template and the content are tested
    // after the wait because either may have gone meanwhile.
    co_await engine::WaitForEndOfFrame();
    if (!panels[i] || !itemsContent) continue;
    engine::GameObject* page = engine::Instantiate(panels[i].get(), itemsContent.get(), false);
    page->SetActive(true);
    // The slot held the template and now holds the live page, so MoveToPanel reads the toggles the
    // player sees.
    panels[i] = page;
    auto* rt = dynamic_cast<engine::RectTransform*>(page->transform());
    const float ownWidth = rt ? rt->rect().width : w;
    // Fits the page to the strip's width: a page 800 wide in a strip 1000 wide is scaled by 1.25.
    // A width of zero would divide by zero, so such a page keeps scale 1.
    const float scale = ownWidth > 0 ? w / ownWidth : 1.0f;
    page->transform()->SetLocalScale({scale, scale, 1});
    // The middle of the page's slot: with w = 1000 the pages stand at x = 500, 1500, 2500 and so
    // on.
    page->transform()->SetLocalPosition({w * (static_cast<float>(i) + 0.5f), 0, 0});
  }
}

void GamePlayManager::MoveToPanel(int panelIndex) {
  if (panelIndex < 0 || panelIndex >= static_cast<int>(panels.size()) || !panels[panelIndex]) return;
  // Cleared first, so a page with no toggle on does not keep the tool of the page before. An index
  // refused above leaves the tool as it was.
  currentToggleItemKind = ToggleItemKind::None;
  if (auto* group = panels[panelIndex]->GetComponent<engine::ToggleGroup>())
    if (engine::Toggle* on = group->GetFirstActiveToggle())
      if (auto* item = on->GetComponent<ToggleItem>()) currentToggleItemKind = item->toggleItemKind;
}

void GamePlayManager::ToggleItemSwitchToOn(ToggleItemKind toggleItemKind) { currentToggleItemKind = toggleItemKind; }

void GamePlayManager::HairSprayItemSwitchToOn(const std::string& thumbFileName) {
  const int page = scrollRectSnap ? scrollRectSnap->CurrentIndex() : 0;
  // Kept per page, so each spray page remembers its own last choice when the player comes back to
  // it.
  sprayDataByPanelIndex[page] = LoadSprayData(thumbFileName);
}

GamePlayManager::SprayData GamePlayManager::LoadSprayData(const std::string& thumbFileName) const {
  // Pages 3, 4 and 5 have spray lists. On another page, or at -1 when there is no scroll snap, the
  // answer is an empty SprayData.
  const int page = scrollRectSnap ? scrollRectSnap->CurrentIndex() : -1;
  const std::vector<PanelData>* list = page == 3   ? &sprayPanelsDatas.panel_3
                                       : page == 4 ? &sprayPanelsDatas.panel_4
                                       : page == 5 ? &sprayPanelsDatas.panel_5
                                                   : nullptr;
  if (!list) return {};
  for (const PanelData& entry : *list) {
    // The data writes file names with ".png" and the argument comes without it.
    if (entry.filename != thumbFileName + ".png") continue;
    const std::vector<engine::Color> colors = entry.Colors();
    std::vector<std::pair<float, engine::Color>> keys;
    // Each key stands at the end of its band, and the bands are equal: three colours get the times
    // 1/3, 2/3 and 1. An entry without colours gives a gradient without keys, which ApplyHairSpray
    // skips.
    for (size_t k = 0; k < colors.size(); ++k)
      keys.emplace_back(static_cast<float>(k + 1) / static_cast<float>(colors.size()), colors[k]);
    return {entry.colorIndex, engine::Gradient(std::move(keys), engine::Gradient::Mode::Fixed)};
  }
  return {};
}

void GamePlayManager::OnPremiumAction(const std::string& itemKey, int itemID) {
  // The id is only checked for being non-negative; what opens is the page in view now, whichever
  // id was sent.
  if (itemKey == "category" && itemID >= 0) UnlockCurrentPanel();
}

void GamePlayManager::UnlockCurrentPanel() {
  const int page = scrollRectSnap ? scrollRectSnap->CurrentIndex() : 0;
  // Taken off the list before the page's object is looked for, so the page counts as unlocked even
  // if it has not been built yet.
  std::erase(LockedPanels, page);
  if (!itemsContent || page < 0 || page >= itemsContent->childCount()) return;
  for (PremiumItem* lock : itemsContent->GetChild(page)->gameObject()->GetComponentsInChildren<PremiumItem>()) {
    // The lock's picture and the isLocked flag are separate, so both are changed: here the
    // picture, below the flag, on whichever of toggle or thumbnail shares the object.
    lock->defaultIndicatorKind = IndicatorKind::None;
    lock->SyncIndicatorSprite();
    if (auto* toggle = lock->GetComponent<ToggleItem>())
      toggle->isLocked = false;
    else if (auto* thumbnail = lock->GetComponent<ThumbnailItem>())
      thumbnail->isLocked = false;
  }
}

// --- buttons ---

void GamePlayManager::OpenCategoryWindow() {
  if (WindowManager::instance) WindowManager::instance->OpenWindow(kCategoriesWindow);
}

// Needs both the system's permission and the flag that RequestPermission stores; a permission
// given earlier at system level is not enough alone.
bool GamePlayManager::PermissionGranted() const {
  return platform::gallery::NativeGallery::CheckPermission(platform::gallery::PermissionType::Write) ==
             platform::gallery::Permission::Granted &&
         engine::Preferences::GetInt(kGrantPermissionKey, 0) != 0;
}

void GamePlayManager::Snapshot() {
  engine::Log::Info(platform::gallery::ToString(
      platform::gallery::NativeGallery::CheckPermission(platform::gallery::PermissionType::Write)));
  // Without permission the snapshot ends here and the panel takes over. RequestPermission leads
  // back into this method through CompleteRequestPermission.
  if (!PermissionGranted()) {
    ShowPanelPermission(false);
    return;
  }
  if (face) face->FreezeAndSmile();
  // Ends the idle loops on both objects, so the character holds still while it is handed over to
  // the photo.
  Lerpix::Stop(character);
  Lerpix::Stop(body);
  if (engine::Preferences::GetInt(kRateKey, 0) != 0) {
    // A checked reference and not a bare this: the ad may end after the salon is gone, and the
    // callback then does nothing.
    engine::Ref<GamePlayManager> self(this);
    ShowInterstitial("snapshot", [self] {
      if (self) self->MoveToPhoto();
    });
  } else {
    MoveToPhoto();
  }
}

void GamePlayManager::MoveToPhoto() {
  // Goes to the scene that follows this one in the build order, so the photo scene has to stay
  // right behind the salon there. The character is passed along with the move.
  if (ScreenLoader::instance)
    ScreenLoader::instance->MoveToScene(engine::SceneManager::GetActiveScene().buildIndex() + 1, 0,
                                        ScreenTransition::None, character);
}

void GamePlayManager::ShowPanelPermission(bool ishowAlbum) {
  // Remembers what was asked for: once permission is given, true opens the album and false takes
  // the snapshot again.
  isShowAlbumn = ishowAlbum;
  if (panelPermission) panelPermission->SetActive(true);
  ShowInterstitial("open_permission");
}

void GamePlayManager::HidePanelPermission() {
  if (panelPermission) panelPermission->SetActive(false);
  ShowInterstitial("close_permission");
}

void GamePlayManager::RequestPermission() {
  // Stored before the system is asked and kept whatever it answers. Snapshot, called again on
  // success, tests this flag and would otherwise open the panel once more.
  engine::Preferences::SetInt(kGrantPermissionKey, 1);
  using platform::gallery::NativeGallery;
  // The system is asked only when the permission is not there already, since the second half of
  // the test runs only if the first fails.
  if (NativeGallery::CheckPermission(platform::gallery::PermissionType::Write) ==
          platform::gallery::Permission::Granted ||
      NativeGallery::RequestPermission(platform::gallery::PermissionType::Write) ==
          platform::gallery::Permission::Granted)
    CompleteRequestPermission();
}

void GamePlayManager::CompleteRequestPermission() {
  // Both the permission panel and the album hide this ad on closing.
  HideMrec();
  if (panelPermission) panelPermission->SetActive(false);
  if (isShowAlbumn) {
    if (panelAbum) panelAbum->gameObject()->SetActive(true);
  } else {
    Snapshot();
  }
}

void GamePlayManager::ShowAlbum() {
  engine::Log::Info(std::string("CheckPermission:") +
                    platform::gallery::ToString(
                        platform::gallery::NativeGallery::CheckPermission(platform::gallery::PermissionType::Write)));
  if (!PermissionGranted()) {
    ShowPanelPermission(true);
    return;
  }
  if (panelAbum) panelAbum->gameObject()->SetActive(true);
  ShowInterstitial("open_album");
}

void GamePlayManager::HideAlbum() {
  HideMrec();
  if (panelAbum) panelAbum->gameObject()->SetActive(false);
  ShowInterstitial("close_album");
}

void GamePlayManager::HomeScreen() {
  // The callback takes nothing from the salon, so it can still change the scene if the salon has
  // gone by the time the ad ends.
  ShowInterstitial("backhome", [] {
    if (ScreenLoader::instance) ScreenLoader::instance->MoveToScene(kHomeSceneIndex, 0.5f, ScreenTransition::Slide);
  });
}

// --- the tool loop ---

bool GamePlayManager::IsTouchingHead(Vector3 position) const {
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({position.x, position.y}))
    if (hit->CompareTag("Head")) return true;
  return false;
}

Vector3 GamePlayManager::Pointer() const { return engine::Input::mousePosition(); }

void GamePlayManager::Update() {
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    const Vector3 p = Pointer();
    engine::GameObject* selected = engine::EventSystem::current()->currentSelectedGameObject();
    if (p.y < bottomLineUserInteraction) {
      // Switches off the whole press and not just this frame: the tool stays idle, even if the
      // finger slides onto the hair, until ReleasePress sets the flag again.
      canActiveItem = false;
    } else if (selected && selected->GetComponent<engine::Selectable>()) {
      canActiveItem = false;
    } else {
      // DragTouched measures from here, so the first step of a drag does not jump from where the
      // last press ended.
      lastTouchPosition = {p.x, p.y};
      Pupils::Active = true;
      // The shower asks for its expression once, at the press; the other tools that change the
      // face ask while they work.
      if (currentToggleItemKind == ToggleItemKind::ShowerFaucet) SetTrigger(face, "Surprised");
    }
  } else if (Input::GetMouseButtonUp(0)) {
    ReleasePress();
  } else if (Input::GetMouseButton(0) && canActiveItem) {
    ApplyTool();
  }
}

void GamePlayManager::ReleasePress() {
  // Asked before the lock opens. While LockIdol is set the request is dropped, which is right,
  // since Idol has already been asked for by then.
  SetTrigger(face, "Idol");
  if (face) face->LockIdol = false;
  auto release = [](engine::Ref<engine::ParticleSystem>& clone, float delay, bool stop) {
    if (!clone) return;
    if (stop) clone->Stop();
    // The delay gives particles in the air time to fade. The reference is emptied at once, so a
    // new press makes a new clone even while the old one is still dying.
    engine::Destroy(clone->gameObject(), delay);
    clone = nullptr;
  };
  release(changeHairShapeParticlesClone, 1.5f, true);
  release(sprayParticlesClone, 0.25f, true);
  release(showerParticlesClone, 1.0f, true);
  release(scisorsParticlesClone, 0.25f, false);  // it keeps emitting until it goes
  release(hairDrayerParticlesClone, 1.0f, true);
  // A press that began on the strip or on a control ran no tool, so it leaves the sound alone. The
  // dryer is the one tool with a closing sound of its own.
  if (canActiveItem && Sound()) {
    Sound()->Stop();
    if (currentToggleItemKind == ToggleItemKind::HairDrayer) Sound()->Play("Dryer End 2", 1, 1);
  }
  // Set last, because the test above still needs to know what kind of press is ending.
  canActiveItem = true;
}

void GamePlayManager::ApplyTool() {
  // Built anew on each frame of the hold; the pointers in it are meant for this frame's Apply
  // method.
  touchedHair.clear();
  const Vector3 p = Pointer();
  const bool shower = currentToggleItemKind == ToggleItemKind::ShowerFaucet;
  const bool razor = currentToggleItemKind == ToggleItemKind::Razor;
  // Tested once per frame, as the answer is the same for each strand, and only for the razor,
  // which works on nothing while the finger is off the head.
  const bool overHead = razor && IsTouchingHead(p);
  for (const engine::Ref<Hair>& ref : allHairs) {
    Hair* hair = ref.get();
    if (!hair) continue;
    engine::Transform* t = hair->transform();
    Vector3 local;
    if (shower) {
      const engine::Rect r = hair->rectTransform()->rect();
      const Vector3 corner = t->TransformPoint({r.xMin(), r.yMin(), 0});
      // Water falls, so a strand counts when the pointer is above its lower corner, however far
      // above.
      if (!(p.y > corner.y)) continue;
      // The strand's own height stands in for the pointer's, so that the touch test looks for the
      // strand under the stream and not at the finger.
      local = t->InverseTransformPoint({p.x, t->position().y, 0});
    } else {
      local = t->InverseTransformPoint(p);
    }
    if (razor && !overHead) continue;
    if (hair->IsTouchingHair({local.x, local.y})) touchedHair.push_back(hair);
  }
  switch (currentToggleItemKind) {
    case ToggleItemKind::Soap: ApplySoap(); break;
    case ToggleItemKind::ShowerFaucet: ApplyShowerFaucet(); break;
    case ToggleItemKind::Towel: ApplyTowel(); break;
    case ToggleItemKind::HairDrayer: ApplyHairDrayer(); break;
    case ToggleItemKind::Comb: ApplyComb(); break;
    case ToggleItemKind::Scisors: ApplyScisors(); break;
    case ToggleItemKind::HairGrow: ApplyHairGrow(); break;
    case ToggleItemKind::Razor: ApplyRazor(); break;
    case ToggleItemKind::Shaver: ApplyShaver(); break;
    case ToggleItemKind::CurlerSmall: ApplyCurlerSmall(); break;
    case ToggleItemKind::CurlerBig: ApplyCurlerBig(); break;
    case ToggleItemKind::Straitener: ApplyStraitener(); break;
    case ToggleItemKind::HairSpray: ApplyHairSpray(); break;
    case ToggleItemKind::None: break;
  }
}

// The Apply methods call this on each frame of a hold. Starting the clip only in silence lets it
// play through and begin again, where a plain Play would start it afresh every frame.
void GamePlayManager::PlaySoundWhenSilent(const std::string& clipName) const {
  if (Sound() && !Sound()->IsPlaying()) Sound()->Play(clipName, 1, 1);
}

void GamePlayManager::PutAfterCharacter(engine::GameObject* go) const {
  // One place past the character, so the object comes straight after it and before whatever
  // followed. This works only when both have the same parent.
  if (character) go->transform()->SetSiblingIndex(character->transform()->GetSiblingIndex() + 1);
}

// The first call of a press makes the clone; later ones only move it to the finger, until
// ReleasePress empties the reference. The result is null without a template or a screen, or when
// the copy has no particle system, so callers that use it must check.
engine::ParticleSystem* GamePlayManager::ParticlesAtPointer(engine::Ref<engine::ParticleSystem>& clone,
                                                            const engine::GameObject* particlesTemplate) {
  const Vector3 p = Pointer();
  if (!clone) {
    if (!particlesTemplate || !screen) return nullptr;
    engine::GameObject* copy = engine::Instantiate(particlesTemplate, p, engine::math::Identity(), screen.get());
    copy->SetActive(true);
    PutAfterCharacter(copy);
    clone = copy->GetComponent<engine::ParticleSystem>();
  }
  if (clone) clone->transform()->SetPosition(p);
  return clone.get();
}

void GamePlayManager::ApplySoap() {
  if (!touchedHair.empty()) PlaySoundWhenSilent("Shampooing Loop");
  for (Hair* hair : touchedHair) hair->Soap();
}

void GamePlayManager::ApplyShowerFaucet() {
  PlaySoundWhenSilent("Washing Hair Loop");
  // The water and its sound run even when no strand is touched, unlike the soap, which is silent
  // off the hair.
  ParticlesAtPointer(showerParticlesClone, showerParticles.get());
  for (Hair* hair : touchedHair) hair->Shower();
}

void GamePlayManager::DragTouched() {
  const Vector3 p = Pointer();
  // The finger's step since the last call: from (100, 200) to (106, 197) gives (6, -3).
  const Vector2 delta{p.x - lastTouchPosition.x, p.y - lastTouchPosition.y};
  for (Hair* hair : touchedHair) hair->DragHair(delta);
  // Moved on even when no strand was touched, so a strand reached later gets one frame's step and
  // not the whole way there.
  lastTouchPosition = {p.x, p.y};
}

void GamePlayManager::ApplyTowel() {
  if (!touchedHair.empty()) PlaySoundWhenSilent("Towelling Loop");
  DragTouched();
}

void GamePlayManager::ApplyComb() {
  if (!touchedHair.empty()) PlaySoundWhenSilent("Combing");
  DragTouched();
}

void GamePlayManager::ApplyHairDrayer() {
  PlaySoundWhenSilent("Dryer Loop 2");
  SetTrigger(face, "HairDry");
  if (engine::ParticleSystem* dryer = ParticlesAtPointer(hairDrayerParticlesClone, hairDrayerParticles.get())) {
    const Vector3 p = Pointer();
    const Vector3 f = faceImage ? faceImage->transform()->position() : Vector3(0, 0, 0);
    // The direction from the face to the pointer in degrees, which turns the stream as the finger
    // goes round the head. Straight right of the face phi is 0 and the rotation 135; straight
    // above, phi is 90 and the rotation 225.
    const float phi = std::atan2(p.y - f.y, p.x - f.x) * 180.0f / static_cast<float>(M_PI);
    dryer->shape.rotation = {0, 0, 135 + phi};
  }
  // The dryer works on all the hairs, so touchedHair plays no part here.
  for (const engine::Ref<Hair>& hair : allHairs)
    if (hair) hair->SetHairDrayer();
}

void GamePlayManager::ApplyScisors() {
  ParticlesAtPointer(scisorsParticlesClone, scisorsParticles.get());
  const Vector3 p = Pointer();
  for (Hair* hair : touchedHair) {
    // Read before the cut, because the falling piece is first given the length the strand had.
    const float preHeight = hair->Height();
    // False means this strand gave nothing to cut: no sound, no startled face and no falling piece
    // for it.
    if (!hair->CutHair()) continue;
    if (Sound() && !Sound()->IsPlaying()) Sound()->PlayEvent("Cut Scissors");
    SetTrigger(face, "Surprised");
    // The pointer's y in the strand's own space tells the piece where the cut went through. The
    // razor and the shaver pass 0 instead.
    PlayHairCutParticles(hair, preHeight, hair->transform()->InverseTransformPoint(p).y);
  }
}

void GamePlayManager::ApplyHairGrow() {
  for (Hair* hair : touchedHair) {
    if (!hair->GrowHair()) continue;
    PlaySoundWhenSilent("Lengther");
    SetTrigger(face, "Happy");
  }
}

void GamePlayManager::ApplyRazor() {
  for (Hair* hair : touchedHair) {
    const float preHeight = hair->Height();
    if (!hair->RazorShaveHair()) continue;
    PlaySoundWhenSilent("Razor Shave");
    SetTrigger(face, "Surprised");
    if (preHeight > 0) PlayHairCutParticles(hair, preHeight, 0);  // stubble alone drops nothing
  }
}

void GamePlayManager::ApplyShaver() {
  bool shaved = false;
  for (Hair* hair : touchedHair) {
    const float preHeight = hair->Height();
    if (!hair->ShaveHair()) continue;
    shaved = true;
    SetTrigger(face, "Surprised");
    PlayHairCutParticles(hair, preHeight, 0);
  }
  // The hairs are already shaved at this point; only the sound is held back while the cutting clip
  // has its time.
  if (stopCutSounds || !Sound()) return;
  if (shaved) {
    stopCutSounds = true;
    // Played directly and not through PlaySoundWhenSilent, so that it starts even while the
    // shaver's loop is sounding.
    Sound()->Play("Electric Shaver Cutting", 1, 1);
    StartRoutine(StopShaveSoundsForTime(Sound()->GetSoundLength("Electric Shaver Cutting")));
  } else {
    PlaySoundWhenSilent("Electric Shaver Loop");
  }
}

// Gets the length of the cutting clip and lets ApplyShaver choose sounds again once that time is
// over.
engine::Routine GamePlayManager::StopShaveSoundsForTime(float time) {
  co_await engine::WaitForSeconds(time);
  stopCutSounds = false;
}

// Shared by the curlers and the straightener. The setter is a Hair method, and a false answer
// skips the sound, the face and the particles for that strand, so holding the tool on hair it no
// longer changes stays quiet.
template <class Setter>
void GamePlayManager::ChangeShape(Setter setter, const char* sound) {
  for (Hair* hair : touchedHair) {
    if (!(hair->*setter)()) continue;
    PlaySoundWhenSilent(sound);
    SetTrigger(face, "Relaxing");
    PlayChangeHairShapeParticles();
  }
}

// The small curler makes big curls and the big one small curls, as the curlers' icons show.
void GamePlayManager::ApplyCurlerSmall() { ChangeShape(&Hair::SetBiglCurl, "Big Curl"); }
void GamePlayManager::ApplyCurlerBig() { ChangeShape(&Hair::SetSmallCurl, "Small Curl"); }
void GamePlayManager::ApplyStraitener() { ChangeShape(&Hair::SetStraight, "Straighten"); }

void GamePlayManager::PlayChangeHairShapeParticles() {
  ParticlesAtPointer(changeHairShapeParticlesClone, changeHairShapeParticles.get());
}

void GamePlayManager::ApplyHairSpray() {
  PlaySoundWhenSilent("Spray Long");
  SetTrigger(face, "Surprised");
  const int page = scrollRectSnap ? scrollRectSnap->CurrentIndex() : 0;
  auto found = sprayDataByPanelIndex.find(page);
  // No spray has been chosen on this page yet: the sound and the face go on, but there are no
  // particles and no colour.
  if (found == sprayDataByPanelIndex.end()) return;
  const SprayData& spray = found->second;
  // Read before ParticlesAtPointer, which fills the reference. The colour is set on a new clone
  // only and stays the same for the rest of the press.
  const bool fresh = !sprayParticlesClone;
  if (engine::ParticleSystem* particles = ParticlesAtPointer(sprayParticlesClone, sprayParticles.get()))
    if (fresh && spray.sprayGradient) particles->startColor = *spray.sprayGradient;
  for (Hair* hair : touchedHair) {
    // A sprite number other than 0 wins over the gradient: the strand changes its picture and its
    // colour is left alone.
    if (spray.hairSpriteNumber != 0) {
      hair->SetHairSprite(spray.hairSpriteNumber);
      continue;
    }
    if (!spray.sprayGradient || spray.sprayGradient->Keys().empty()) continue;
    const auto& keys = spray.sprayGradient->Keys();
    const Vector3 local = hair->transform()->localPosition();
    // The cast drops the fraction, so 13.7 counts as 13 and is odd. A negative odd number leaves
    // -1, which is why the test is "not 0" and not "equals 1".
    const bool oddX = static_cast<long>(local.x) % 2 != 0;
    const bool oddY = static_cast<long>(local.y) % 2 != 0;
    // Position shares out two or three colours, so a strand at rest gets the same one each frame.
    // With two, odd x takes key 1. With three, even x takes 0, odd x takes 1 if y is even and 2 if
    // it is odd. From four on the key is drawn at random on each call, so a strand can change
    // colour while the spray is held.
    size_t key = 0;
    if (keys.size() == 2)
      key = oddX ? 1 : 0;
    else if (keys.size() == 3)
      key = oddX ? (oddY ? 2 : 1) : 0;
    else if (keys.size() >= 4)
      key = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())));
    hair->SetHairColor(keys[key].second);
  }
}

// The piece keeps only the strand's second child, its hair image; the stubble and the highlights
// go. The copy's Hair still holds references to them, so the piece asks nothing of them.
void GamePlayManager::PlayHairCutParticles(Hair* hair, float preHeight, float height) {
  if (!hair || !screen) return;
  engine::GameObject* copy =
      engine::Instantiate(hair->gameObject(), Pointer(), hair->transform()->rotation(), screen.get());
  engine::Transform* t = copy->transform();
  // Counted down, so that removing a child cannot shift the ones still to be visited.
  for (int i = t->childCount() - 1; i >= 0; --i)
    if (i != 1) engine::Destroy(t->GetChild(i)->gameObject());
  PutAfterCharacter(copy);
  t->SetLocalScale({2, 2, 1});
  Hair* piece = copy->GetComponent<Hair>();
  if (!piece) return;
  // The copy was made after the cut and has the strand's new length. It gets the old height back
  // first, and the fill then shows the part between that height and the cut.
  piece->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, preHeight);
  piece->SetFillAmount(preHeight, height);
  // Done after the fill is set, since the pivot goes to its centre; the piece then turns about its
  // own middle as it falls.
  piece->SetPivotInFillCenter();
  const float r = engine::Random::Range(-0.5f, 0.5f);
  // Keeps the turn from being too small to see: r = -0.1 becomes -0.35 and r = 0.1 becomes 0.6, so
  // it is at least 0.25 in size either way.
  Lerpix::RotateBy(copy, Lerpix::Hash("z", r < 0 ? r - 0.25f : r + 0.5f, "easetype", Ease::linear, "time", 0.75f));
  const Vector3 at = t->position();
  // Falls between 500 and 700 and drifts up to 200 to either side, so pieces cut at one spot
  // spread out.
  Lerpix::MoveTo(
      copy, Lerpix::Hash("x", at.x + engine::Random::Range(-200.0f, 200.0f), "y",
                         at.y - engine::Random::Range(500.0f, 700.0f), "easetype", Ease::easeInBack, "time", 0.75f));
  piece->FadeOut(0.75f, 0);
  // The turn, the fall and the fade all last 0.75 s, so the piece goes only after they have ended.
  engine::Destroy(copy, 1.0f);
}
