#include "DromelSDK/PanelLoadAds.h"

#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"

engine::Ref<PanelLoadAds> PanelLoadAds::instance;

void PanelLoadAds::Awake() {
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy);
}

void PanelLoadAds::OnDestroy() { engine::SceneSingleton::Release(instance, this); }

void PanelLoadAds::ShowPanel() {
  engine::Log::Info("ShowPanel Load Ads");
  // The panel's content and its interstitial come with the ad panels; a request goes no further until then.
}
