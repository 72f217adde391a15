#include "NativeAd/Script/PanelPermission.h"

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"

void PanelPermission::Awake() {
  if (TAdManager* facade = TAdManager::Instance()) facade->ShowMREC();
}

void PanelPermission::OnDisable() {
  // Also when the popup goes with its scene or the app: an ad manager already gone is not made again.
  if (AdManager* ads = AdManager::InstanceIfAlive()) ads->HideMREC();
}
