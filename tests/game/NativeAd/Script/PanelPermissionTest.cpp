/*
 * Opens, closes and destroys a popup against a booted ad manager, and judges it by plugin
 * messages, Android calls and log lines. These records add up through a test, so later
 * expectations are running totals. The second test removes the manager before the popup closes.
 */
#include "NativeAd/Script/PanelPermission.h"

#include <gtest/gtest.h>

#include "Base/Ads/Scripts/TAdManager.h"
#include "engine/core/Objects.h"
#include "game/DromelSDK/AdManagerFixture.h"
#include "platform/android/AndroidScript.h"
#include "platform/android/NativeAdPlugin.h"

namespace {

class PanelPermissionTest : public AdManagerFixture {
 protected:
  static int MrecShows() {
    int n = 0;
    for (const auto& m : platform::NativeAdPlugin::MessagesTo("NativeMREC")) n += m.method == "OnAdShown";
    return n;
  }
  // The popup as the salon holds it: closed until it first opens.
  engine::GameObject* Popup() {
    engine::GameObject* popup = engine::GameObject::Create("PermissionPopup");
    // Switched off before the component is added, so nothing is shown until a test activates it.
    popup->SetActive(false);
    popup->AddComponent<PanelPermission>();
    return popup;
  }
};

TEST_F(PanelPermissionTest, FirstOpeningShowsTheNativeMrecAndEveryClosingHidesEveryMrec) {
  Boot({});
  LetNativeAdsAnswer();
  Facade().LoadNativeMREC();
  ASSERT_TRUE(world.StepUntil([] { return Facade().tMREC->Status() == TobrelAd::AdEvent::LoadAvaiable; }, 128));
  engine::GameObject* popup = Popup();
  EXPECT_EQ(MrecShows(), 0) << "a closed popup shows nothing";
  popup->SetActive(true);
  world.Step(2);
  EXPECT_EQ(MrecShows(), 1);

  popup->SetActive(false);
  EXPECT_EQ(world.Logs().Count("Request HideMREC Native............"), 1);
  EXPECT_EQ(platform::AndroidScript::CountCalls("destroyAd(\"NativeMREC\")"), 1);
  // Without an ad loaded again, an unchanged show count after the second opening would prove
  // little.
  ASSERT_TRUE(world.StepUntil([] { return Facade().tMREC->Status() == TobrelAd::AdEvent::LoadAvaiable; }, 128))
      << "loaded again";
  popup->SetActive(true);
  world.Step(2);
  EXPECT_EQ(MrecShows(), 1) << "only its first opening shows it";
  engine::Destroy(popup);
  world.Step();
  EXPECT_EQ(world.Logs().Count("Request HideMREC Native............"), 2) << "going away closes it too";
}

TEST_F(PanelPermissionTest, ClosingAfterTheAdManagerWentMakesNothing) {
  Boot({});
  engine::GameObject* popup = Popup();
  popup->SetActive(true);
  engine::Destroy(AdManager::Instance()->gameObject());
  world.Step();
  // Instance ids serve as a creation counter: if this object gets 40, the next gets 41, but an
  // object made during the closing would take 41 and push it higher.
  engine::Object before;
  popup->SetActive(false);
  engine::Object after;
  EXPECT_EQ(after.GetInstanceID(), before.GetInstanceID() + 1) << "an ad manager was made again";
  EXPECT_EQ(world.Logs().Count("Request HideMREC Native............"), 0);
}

}  // namespace
