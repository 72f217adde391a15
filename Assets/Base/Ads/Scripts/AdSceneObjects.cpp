#include "Base/Ads/Scripts/AdSceneObjects.h"

#include <string>
#include <vector>

#include "Base/Ads/Scripts/TAdManager.h"
#include "Base/Ads/Scripts/TobrelAd.h"
#include "Scenes/AdPanelParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// Where the plugin draws an ad, in canvas units of the 1080 x 1920 reference.
struct Place {
  Vector2 anchorMin, anchorMax, pivot, position, size;
};
const Place kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
// Full width on the bottom edge, as tall as the ads SDK's banner.
const Place kBottomStrip{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}};
// Below the home screen's play button.
const Place kMediumRectangle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -520}, {660, 550}};

struct NativeAdData {
  engine::Ref<TobrelAd> TAdManager::*field;
  const char* placementName;
  const char* itemName;
  std::vector<std::string> ids;
  const char* layoutName;
  bool showOnLoaded;
  bool loadOnStart;
  Place place;
};

// The banner shows itself when it loads, with a strip layout of its own (the full-screen one would
// cover the screen); the others wait for the facade to show them. The interstitial loads at once,
// so that a rewarded request can be served natively even while the ads SDK has not started.
const NativeAdData kNativeAds[] = {
    {&TAdManager::tBanner,
     "NativeBanner",
     "Banner",
     {"tobrel-banner-high", "tobrel-banner-all"},
     "ad_banner_layout",
     true,
     false,
     kBottomStrip},
    {&TAdManager::tMREC,
     "NativeMREC",
     "MREC",
     {"tobrel-mrec-high", "tobrel-mrec-all"},
     "ad_mrec_layout",
     false,
     false,
     kMediumRectangle},
    {&TAdManager::tInterstitial,
     "NativeInterstitial",
     "Interstitial",
     {"tobrel-inter-high", "tobrel-inter-all"},
     "ad_native_layout",
     false,
     true,
     kFullScreen},
    {&TAdManager::tAdInterOpen,
     "NativeInterOpen",
     "InterstitialOpen",
     {"tobrel-inter-open"},
     "ad_native_layout",
     false,
     false,
     kFullScreen},
    {&TAdManager::tAdAppOpen,
     "NativeAppOpen",
     "AppOpen",
     {"tobrel-app-open"},
     "ad_native_layout",
     false,
     false,
     kFullScreen},
};

TobrelAd* AddNativeAd(GameObject* facade, engine::Canvas* canvas, const NativeAdData& d) {
  GameObject* placeholder =
      engine::ui::CreateUIObject(std::string(d.placementName) + "Placeholder", canvas->transform());
  auto* rt = dynamic_cast<engine::RectTransform*>(placeholder->transform());
  rt->SetAnchorMin(d.place.anchorMin);
  rt->SetAnchorMax(d.place.anchorMax);
  rt->SetPivot(d.place.pivot);
  rt->SetSizeDelta(d.place.size);
  rt->SetAnchoredPosition(d.place.position);
  auto* ad = GameObject::Create(d.placementName, facade->transform())->AddComponent<TobrelAd>();
  ad->placementName = d.placementName;
  ad->itemName = d.itemName;
  ad->priorityAdUnitIds = d.ids;
  ad->layoutName = d.layoutName;
  ad->showOnLoaded = d.showOnLoaded;
  ad->loadOnStart = d.loadOnStart;
  ad->canvas = canvas;
  ad->placeholderGo = placeholder;
  return ad;
}
}  // namespace

void PlaceAdSceneObjects() {
  // The facade's object holds its five native ads and the canvas of their placeholders, so all of
  // them survive scene loads together, and a later copy goes with all of its own.
  GameObject* root = GameObject::Create("TAdManager");
  auto* facade = root->AddComponent<TAdManager>();
  // The placeholders only mark where the plugin draws; the canvas draws nothing of its own.
  auto* canvas = engine::ui::CreateUIObject("NativeAdCanvas", root->transform())->AddComponent<engine::Canvas>();
  for (const NativeAdData& d : kNativeAds) facade->*d.field = AddNativeAd(root, canvas, d);
  AdPanelParts::PlaceBreakPanel();
  AdPanelParts::PlaceFullScreenNativePanel();
}
