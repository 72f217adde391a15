#pragma once
// The "no internet" popup of a screen. When the game needs the internet (GameConfig's flag, read
// once as the component starts) it polls the device's reachability every checkInterval seconds of
// game time; a poll that sees the connection gone pops the panel up, one that sees it back
// shrinks it away. The panel's button opens the phone's Wi-Fi settings. It also logs the app
// going to the background and back while the flag is set.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/tween/PopupTween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class NetworkPopupManager : public engine::Behaviour {
  ENGINE_COMPONENT(NetworkPopupManager, engine::Behaviour)

 public:
  static constexpr float ShowSeconds = 0.4f;
  static constexpr float HideSeconds = 0.3f;
  static constexpr const char* WifiSettingsAction = "android.settings.WIFI_SETTINGS";

  engine::Ref<engine::GameObject> popupPanel;
  engine::Ref<engine::Image> wifiIcon;
  engine::Ref<engine::Button> okButton;
  // Game seconds between two polls, read anew before every wait.
  float checkInterval = 2;
  // What the last poll saw.
  bool isConnected = true;
  platform::PopupTweenHandle popupTween;

  NetworkPopupManager() = default;
  // A copy takes the scene data, not the original's running tween or subscription.
  NetworkPopupManager(const NetworkPopupManager& other)
      : Behaviour(other),
        popupPanel(other.popupPanel),
        wifiIcon(other.wifiIcon),
        okButton(other.okButton),
        checkInterval(other.checkInterval),
        isConnected(other.isConnected) {}

  void Start() override;
  void OnDestroy() override;

  void ShowPopup();
  void HidePopup();
  // A bridge failure (no activity, no settings screen) is logged; the popup stays as it is.
  void OpenSystemSettings();
  void OnAppStateChanged(platform::ads::AppState state);
  engine::Routine CheckNetworkRoutine();

  static void DeclareMessages(engine::MessageMap<NetworkPopupManager>& m) {
    m.Add("ShowPopup", &NetworkPopupManager::ShowPopup);
    m.Add("HidePopup", &NetworkPopupManager::HidePopup);
    m.Add("OpenSystemSettings", &NetworkPopupManager::OpenSystemSettings);
  }

 private:
  int appStateToken = 0;
};
