/*
 * Watches the connection and shows or hides a popup when it changes. Start hides the panel, wires
 * the button and starts the polling routine, which calls ShowPopup or HidePopup only when a poll
 * differs from isConnected. Both animate through the one handle popupTween, and each kills the
 * tween before it, so a grow and a shrink never run together. OnDestroy ends the subscription and
 * the tween.
 */
#include "DromelSDK/NetworkPopupManager.h"

#include "DromelSDK/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"

using engine::Vector3;
using platform::PopupEase;
using platform::PopupTween;

void NetworkPopupManager::Start() {
  popupPanel->transform()->SetLocalScale(Vector3(0, 0, 0));
  popupPanel->SetActive(false);
  engine::Ref<NetworkPopupManager> self(this);
  okButton->onClick.AddListener([self] {
    if (self) self->OpenSystemSettings();
  });
  StartRoutine(CheckNetworkRoutine());
  appStateToken = platform::ads::AppStateEventNotifier::AppStateChanged() += [self](platform::ads::AppState state) {
    if (self) self->OnAppStateChanged(state);
  };
}

void NetworkPopupManager::OnDestroy() {
  // A zero token means Start has not subscribed yet.
  if (appStateToken) platform::ads::AppStateEventNotifier::AppStateChanged().Remove(appStateToken);
  appStateToken = 0;
  // A shrink's completion would reach this component after it is gone (a scene change mid-shrink).
  popupTween.Kill();
}

engine::Routine NetworkPopupManager::CheckNetworkRoutine() {
  // Read once: a remote value that arrives later neither starts nor stops the polling.
  if (!GameConfig::IsRequireInternet) co_return;
  engine::Log::Info("CheckNetworkRoutine started");
  while (true) {
    // The wait comes before the first poll. As isConnected begins true, a game started offline
    // gets its popup after one interval, 2 s by default.
    co_await engine::WaitForSeconds(checkInterval);
    bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // Only a change acts: polls of true, false, false, true show the popup at the second and hide
    // it at the fourth.
    if (reachable == isConnected) continue;
    isConnected = reachable;
    if (reachable)
      HidePopup();
    else
      ShowPopup();
  }
}

void NetworkPopupManager::ShowPopup() {
  engine::Log::Info("ShowPopup called");
  popupPanel->SetActive(true);
  popupPanel->transform()->SetLocalScale(Vector3(0, 0, 0));
  // Also drops the completion of a shrink still under way, which would switch off the panel just
  // opened.
  popupTween.Kill();
  popupTween = PopupTween::TweenScale(popupPanel->transform(), Vector3(1, 1, 1), ShowSeconds);
  popupTween.SetEase(PopupEase::OutBack);
}

void NetworkPopupManager::HidePopup() {
  engine::Log::Info("HidePopup called");
  popupTween.Kill();
  popupTween = PopupTween::TweenScale(popupPanel->transform(), Vector3(0, 0, 0), HideSeconds);
  // The panel stays active until the shrink ends, or the animation would not be seen. Capturing
  // this relies on OnDestroy killing the tween.
  popupTween.SetEase(PopupEase::InBack).OnComplete([this] { popupPanel->SetActive(false); });
}

void NetworkPopupManager::OpenSystemSettings() {
  try {
    platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
    // The class handle is released on every way out.
    struct Release {
      // Locals are destroyed in reverse order: the intent and the activity go first, then this
      // guard disposes the class handle, then the handle itself goes.
      platform::AndroidJavaClass& handle;
      ~Release() { handle.Dispose(); }
    } release{player};
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    platform::AndroidJavaObject intent("android.content.Intent", WifiSettingsAction);
    // Started from an activity, the intent needs no new-task flag, which Android asks for from
    // other contexts.
    activity.Call("startActivity", intent);
  } catch (const std::exception& e) {
    engine::Log::Errorf("[NetworkPopupManager] The Wi-Fi settings could not be opened: {}", e.what());
  }
}

void NetworkPopupManager::OnAppStateChanged(platform::ads::AppState state) {
  // Read at each change of state, unlike the polling routine's single reading, so a flag that
  // arrives late does count here.
  if (!GameConfig::IsRequireInternet) return;
  engine::Log::Info(std::string(">>>>>>>>>>>AppState: ") + platform::ads::ToString(state));
}
