#include "Base/Ads/Scripts/AdSceneObjects.h"

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/PanelLoadAds.h"
#include "engine/core/GameObject.h"

void PlaceAdSceneObjects() {
  engine::GameObject::Create("TAdManager")->AddComponent<TAdManager>();
  engine::GameObject::Create("PanelLoadAds")->AddComponent<PanelLoadAds>();
}
