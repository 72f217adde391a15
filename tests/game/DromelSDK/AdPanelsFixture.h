#pragma once
// The loading scene's ad objects (the native-ad facade, the break panel and the full-screen
// native panel) and a home screen that holds only its app-open popup, on a 1/64 s step, with the
// ads SDK started and no SDK unit; the native ads answer (each load 0.5 s after it was asked
// for) and the player closes a full-screen ad at once unless a test says otherwise.
#include <string>
#include <vector>

#include "DromelSDK/Native/FullScreenNativeAd.h"
#include "DromelSDK/PanelLoadAds.h"
#include "DromelSDK/PanelOpenAds.h"
#include "Scenes/AdPanelParts.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DromelSDK/AdManagerFixture.h"
#include "platform/DeviceProfile.h"
#include "platform/android/AndroidScript.h"

class AdPanelsFixture : public AdManagerFixture {
 protected:
  // On the home screen, services started; without `nativeAds` the plugin never answers.
  AdManager* Home(bool playerClosesAds = true, bool nativeAds = true) {
    platform::DeviceProfile::Set({{"ads", {{"closeAfterSeconds", playerClosesAds ? 0 : -1}}}});
    world.SetBuildList(
        {{"Loading", [] { PlaceAdSceneObjects(); }}, {"Home", [] { AdPanelParts::PlaceAppOpenPopup(); }}});
    AdManager* ads = AdManager::Instance();
    ads->adConfigList.adUnits = {};
    if (nativeAds) LetNativeAdsAnswer();
    world.LoadFirstScene();
    world.Step();
    SDKManager::Instance();
    EXPECT_TRUE(world.StepUntil([ads] { return ads->IsServiceAdInitialized(); }, 60));
    engine::SceneManager::LoadScene(1);
    world.Step(2);
    return ads;
  }
  static engine::Vector2 CenterOf(engine::GameObject* g) {
    auto corners = dynamic_cast<engine::RectTransform*>(g->transform())->GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }
  static PanelLoadAds& BreakPanel() { return *PanelLoadAds::Instance(); }
  static FullScreenNativeAd& FullScreen() { return *FullScreenNativeAd::Instance(); }
  static PanelOpenAds* Popup() { return engine::FindObjectOfType<PanelOpenAds>(); }
  // Background and back, as the phone's home button does.
  void PauseAndResume() {
    engine::Application::SetPaused(true);
    world.Step();
    engine::Application::SetPaused(false);
    world.Step();
  }
  static int LoadCalls(const std::string& unitId) {
    return platform::AndroidScript::CountCalls("loadAd(\"" + unitId + "\"");
  }
};
