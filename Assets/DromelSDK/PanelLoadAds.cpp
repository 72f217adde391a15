#include "DromelSDK/PanelLoadAds.h"

#include "engine/core/SceneSingleton.h"

engine::Ref<PanelLoadAds> PanelLoadAds::instance;

void PanelLoadAds::Awake() {
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy);
}

void PanelLoadAds::OnDestroy() { engine::SceneSingleton::Release(instance, this); }

void PanelLoadAds::ShowPanel() {
  // The panel's content and its interstitial come with the ad panels; a request is a no-op until then.
}
