#include "DromelSDK/PanelLoadAds.h"

#include "engine/core/Objects.h"

engine::Ref<PanelLoadAds> PanelLoadAds::instance;

void PanelLoadAds::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::KeepAcrossScenes(gameObject());
}

void PanelLoadAds::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void PanelLoadAds::ShowPanel() {
  // The panel's content and its interstitial come with the ad panels; a request is a no-op until then.
}
