#pragma once
// The salon screen as the game builds it, over the build's own art and data, with the build's
// sound player, the ad facade and the ads service's test seam; the frame step is 1/64 s.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "Prefabs/HairTemplates.h"
#include "Prefabs/ItemTemplates.h"
#include "Prefabs/ManagerTemplates.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "Scenes/SalonParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/device/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"

class SalonSceneFixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStep = 15'625'000;  // 1/64 s

  SalonSceneFixture() : SalonSceneFixture(1080, 1920) {}
  // On a screen of that size in pixels.
  SalonSceneFixture(int width, int height)
      : world(GameWorldOptions(engine::TestWorld::Options{.width = width, .height = height, .stepNs = kStep})) {}

  engine::TestWorld world;
  GamePlayManager* manager = nullptr;
  OneShotSound* sound = nullptr;
  AdManager::TestSeam* ads = nullptr;

  // The salon with character n (the stored choice), after its first frame.
  void StartScene(int n = 1) {
    engine::Preferences::SetInt("character index", n);
    ManagerTemplates::Register();
    NetworkPopupTemplate::Register();
    HairTemplates::Register();
    ItemTemplates::Register();
    ads = &AdManager::InstallTestSeam();
    world.StartWithScene("Salon", [this] {
      sound = engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"))->GetComponent<OneShotSound>();
      engine::GameObject::Create("TAdManager")->AddComponent<TAdManager>();
      SalonParts::BuildSalon();
    });
    world.Step();
    sound = OneShotSound::instance.get();  // the player persists: a later copy gives way to it
    manager = GamePlayManager::instance.get();
    ASSERT_NE(manager, nullptr);
  }

  // The walk-in, the strands' sway and the pages are done.
  void StartSettled(int n = 1) {
    StartScene(n);
    world.StepSeconds(2.0);
  }

  std::vector<std::string> AdPositions() const { return ads->PositionsOf(AdUnitConfig::AdType::Interstitial); }

  // The screen point at a point of the strand's local space.
  static engine::Vector2 OnScreen(const Hair* hair, engine::Vector2 local) {
    engine::Vector3 p = hair->transform()->TransformPoint({local.x, local.y, 0});
    return {p.x, p.y};
  }
  // A point well inside a strand: on its axis, `along` of the way from its root to its tip.
  static engine::Vector2 OnStrand(const Hair* hair, float along = 0.6f) {
    engine::Rect r = hair->rectTransform()->rect();
    return OnScreen(hair, {r.x + r.width / 2, r.y + r.height * along});
  }
};
