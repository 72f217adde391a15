#pragma once
// A scene holding the item strip as the game builds it, over fixture pages (the salon's own tool
// icons and items come with the salon's scene): page 0 five tool toggles, page 1 three sprays and
// a locked tool, page 2 six thumbnails, page 3 six thumbnails of which two are locked and one
// carries a lock of no kind (not locked). The scene
// stands at a chosen build index (1 the home screen, 3 the salon) with the sound player, the
// window manager, the break panel, the salon's character and the ads seam; the step is 1/64 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DromelSDK/AdManager.h"
#include "DromelSDK/PanelLoadAds.h"
#include "Prefabs/ManagerTemplates.h"
#include "Scenes/SalonParts.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "Scenes/ScreenParts.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/ContentTouchManager.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/HairSpray.h"
#include "Scripts/Gameplay/ItemUser.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Gameplay/ToggleItem.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"

// The strip's draggable item in these tests: it keeps count of its drag steps, and can leave its
// thumbnail hidden, as items resting on their zone do, or stay out after the release.
class FixtureItem : public ItemUser {
  ENGINE_COMPONENT(FixtureItem, ItemUser)

 public:
  static inline int begins = 0, drags = 0, ends = 0;
  bool hideThumbnail = false;
  bool stayAfterRelease = false;

  void OnBeginDrag(engine::PointerEventData& e) override {
    ++begins;
    ItemUser::OnBeginDrag(e);
  }
  void OnDrag(engine::PointerEventData& e) override {
    ++drags;
    ItemUser::OnDrag(e);
    if (hideThumbnail && thumbnailItem) thumbnailItem->needToAppearAfterRelease = false;
  }
  void OnEndDrag() override {
    ++ends;
    if (!stayAfterRelease) ItemUser::OnEndDrag();
  }
};

class StripFixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStep = 15'625'000;  // 1/64 s
  static constexpr int kPages = 4;
  static constexpr int kHome = 1, kSalon = 3;
  // Screen pixels: the tools' row, the thumbnails' row and a bare spot of the panel.
  static constexpr float kToolY = 170, kThumbY = 210, kPanelY = 40;

  engine::TestWorld world{GameWorldOptions(engine::TestWorld::Options{.stepNs = kStep})};
  AdManager::TestSeam* ads = nullptr;
  StripParts::Strip strip;
  GamePlayManager* salon = nullptr;
  std::vector<ToggleItem*> tools;     // page 0
  std::vector<HairSpray*> sprays;     // page 1
  ToggleItem* lockedTool = nullptr;   // page 1, last
  std::vector<ThumbnailItem*> items;  // pages 2 and 3, six each; 6 and 9 locked, 11 a lock of no kind
  engine::GameObject* itemTemplate = nullptr;

  struct Options {
    int buildIndex = kSalon;
    int startIndex = 0;
    bool breakPanel = true;
  };

  // The pages the strip told the salon, in order.
  std::vector<int> raised;

  void SetUp() override {
    ManagerTemplates::Register();
    ads = &AdManager::InstallTestSeam();
    FixtureItem::begins = FixtureItem::drags = FixtureItem::ends = 0;
    SnapScrollRect::MoveToPanelHandler.Add([this](int page) { raised.push_back(page); });
  }

  // The fixture scene at its build index, after its first frame.
  void StartStrip(Options o) {
    auto build = [this, o] { BuildScene(o); };
    world.SetBuildList({{"Loading", [] {}}, {"Home", build}, {"Select", build}, {"Salon", build}});
    world.LoadFirstScene();
    world.Step();
    engine::SceneManager::LoadScene(o.buildIndex);
    world.Step();  // the scene is built
    world.Step();  // its first frame
    ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), o.buildIndex);
    ASSERT_NE(strip.snap, nullptr);
    // The salon's banner asked for as it starts, and its walk-in with the relaxed face on the way,
    // are not what these tests look at.
    ads->requests.clear();
    salon->CancelInvoke();
    Lerpix::Stop(salon->character);
  }
  void StartStrip() { StartStrip(Options{}); }

  void BuildScene(const Options& o) {
    if (!LocalizationManager::instance) engine::Instantiate(engine::Templates::Get("Prefabs/LocalizationManager"));
    if (!OneShotSound::instance) engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"));
    if (!WindowManager::instance) engine::Instantiate(engine::Templates::Get("Prefabs/WindowManager"));
    if (o.breakPanel && !PanelLoadAds::Instance())
      engine::GameObject::Create("PanelLoadAds")->AddComponent<PanelLoadAds>();
    engine::GameObject* content = ScreenParts::CreateScreenRoot();
    ScreenParts::AddBackground(content, "UI/Backgrounds/Salon");
    salon = SalonParts::AddCharacter(content, {0, 290});

    itemTemplate = engine::GameObject::CreateTemplate("FixtureItem");
    itemTemplate->AddComponent<engine::RectTransform>();
    ScreenParts::Rect(itemTemplate)->SetSizeDelta({150, 150});
    auto* picture = itemTemplate->AddComponent<engine::Image>();
    picture->sprite = engine::Resources::Load<engine::Sprite>("UI/Stars/full");
    picture->raycastTarget = false;
    itemTemplate->AddComponent<FixtureItem>()->selectSoundName = "pop";

    strip = StripParts::AddStrip(content, kPages, o.startIndex);
    tools.clear();
    sprays.clear();
    items.clear();
    engine::GameObject* page0 = StripParts::AddPage(strip, 0, true);
    const std::pair<ToggleItemKind, const char*> kTools[] = {{ToggleItemKind::Soap, "UI/Stars/full"},
                                                             {ToggleItemKind::ShowerFaucet, "UI/Icons/sound_on"},
                                                             {ToggleItemKind::Towel, "Gameplay/Categories/clothes"},
                                                             {ToggleItemKind::HairDrayer, "UI/Icons/settings"},
                                                             {ToggleItemKind::Comb, "Gameplay/Categories/hair"}};
    int slot = 0;
    for (auto [kind, icon] : kTools) {
      tools.push_back(StripParts::AddToolToggle(page0, "Tool" + std::to_string(slot), kind, icon, slot, 5));
      ++slot;
    }

    engine::GameObject* page1 = StripParts::AddPage(strip, 1, true);
    const char* kSwatches[] = {"UI/Dots/on", "UI/Stars/full", "UI/Stars/empty"};
    for (int i = 0; i < 3; ++i)
      sprays.push_back(StripParts::AddSprayToggle(page1, "Spray" + std::to_string(i), "Gameplay/Categories/makeup",
                                                  kSwatches[i], i, 4));
    lockedTool =
        StripParts::AddToolToggle(page1, "LockedScissors", ToggleItemKind::Scisors, "Gameplay/Categories/hair", 3, 4);
    StripParts::AddLock(lockedTool, 1);

    const char* kPictures[] = {"UI/Icons/check",
                               "UI/Stars/full",
                               "Gameplay/Categories/makeup",
                               "Gameplay/Categories/clothes",
                               "Gameplay/Categories/accessories",
                               "Gameplay/Categories/hair"};
    for (int p = 2; p < 4; ++p) {
      engine::GameObject* page = StripParts::AddPage(strip, p, false);
      for (int i = 0; i < 6; ++i) {
        const int n = static_cast<int>(items.size());
        items.push_back(StripParts::AddThumbnail(page, "Item" + std::to_string(n), kPictures[i], itemTemplate, i, 6));
      }
    }
    StripParts::AddLock(items[6], 3);
    StripParts::AddLock(items[9], 3);
    StripParts::AddLock(items[11], 5, IndicatorKind::None);
  }

  // --- the strip ---
  engine::ScrollRect* Scroll() const { return strip.root->GetComponent<engine::ScrollRect>(); }
  ContentTouchManager* Touch() const { return strip.root->GetComponent<ContentTouchManager>(); }
  float ContentX() const { return ScreenParts::Rect(strip.content)->anchoredPosition().x; }
  // The page positions' step of the normalized scroll value.
  static float PageStep() { return 1.f / (kPages - 1); }
  int FilledDot() const {
    int filled = -1;
    for (size_t i = 0; i < strip.snap->fullPoints.size(); ++i)
      if (strip.snap->fullPoints[i]->activeSelf()) {
        EXPECT_EQ(filled, -1) << "one filled dot";
        filled = static_cast<int>(i);
      }
    return filled;
  }

  // --- the pointer ---
  // The screen centre of a strip object, as drawn now.
  static engine::Vector2 CenterOf(const engine::Transform* t) {
    auto corners = dynamic_cast<const engine::RectTransform*>(t)->GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }
  static engine::Vector2 CenterOf(const engine::Component* c) { return CenterOf(c->transform()); }
  static engine::Vector2 CenterOf(const engine::GameObject* g) { return CenterOf(g->transform()); }
  // Presses, then moves by `first` (the drag begins there), a frame after each.
  void BeginDrag(engine::Vector2 at, engine::Vector2 first) {
    world.Press(at);
    world.Step();
    world.Move(at + first);
    world.Step();
  }
  void MoveTo(engine::Vector2 p) {
    world.Move(p);
    world.Step();
  }
  void ReleaseAt(engine::Vector2 p) {
    world.Release(p);
    world.Step();
  }

  // --- what was heard and seen ---
  // The sound events played since the last call (each event's step table entry appears when it plays).
  std::vector<std::string> SoundEventsPlayed() {
    std::vector<std::string> names;
    auto& steps = OneShotSound::instance->soundEventIndexes;
    for (const auto& [key, next] : steps) names.push_back(key.substr(0, key.rfind('_')));
    steps.clear();
    std::sort(names.begin(), names.end());
    return names;
  }
  static int Voices() { return engine::AudioSystem::Mixer().VoiceCount(); }
  std::string ToastText() const {
    engine::GameObject* toast = WindowManager::instance->notification.get();
    if (!toast || !toast->activeSelf()) return "";
    return toast->GetComponentInChildren<engine::Text>(true)->text;
  }
  std::vector<std::string> AdRequests() const {
    std::vector<std::string> out;
    for (const auto& r : ads->requests)
      out.push_back(std::string(AdUnitConfig::AdTypeName(r.type)) + " \"" + r.position + "\"");
    return out;
  }
  // The log lines of the game written since the test began, in order, of those given.
  std::vector<std::string> LogLinesAmong(const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const auto& entry : world.Logs().Entries())
      for (const auto& w : wanted)
        if (entry.text == w) out.push_back(w);
    return out;
  }
};
