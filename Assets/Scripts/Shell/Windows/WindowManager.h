#pragma once
// The pop-up layer: windows opened by name, the toast for short notices, the parental gate in
// front of grown-up pages, the exit dialog and a stand-in banner. One per process; it survives
// scene loads, and its object (a canvas over the screens) is the parent of every open window.
#include <functional>
#include <string>

#include "Scripts/Shell/Screens/Name_Back_Scene.h"
#include "Scripts/Shell/Windows/Name_Window.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class AndroidDialog;
class GameScene;
class ParentalControl;
class VorlNotification;

class WindowManager : public engine::Behaviour {
  ENGINE_COMPONENT(WindowManager, engine::Behaviour)

 public:
  Name_Window windows;
  Name_Back_Scene nameBackScene;
  engine::Ref<engine::GameObject> notification;
  engine::Ref<engine::GameObject> dummyBanner;
  engine::Ref<ParentalControl> parentalControl;
  engine::Ref<AndroidDialog> androidDialog;
  static engine::Ref<WindowManager> instance;
  std::string prentelControlPopUpSoundName;
  std::string prentelControlHideSoundName;

  void Awake() override;

  // A name the table does not hold is logged and opens nothing.
  void OpenWindow(const std::string& windowName);
  void OpenWindowWithPerentalControl(const std::string& windowName);
  void OpenPerentalControlWithAction(std::function<void()> action);
  void OpenNotification(const std::string& message);
  void PlayHideSound();
  void ShowAndroidDialog();

  // The screen controller on the first root of the active scene tagged "SceneManager".
  static GameScene* GetCurrentScene();
  // The copy of the named window on show under the manager (not one closing); null when none.
  engine::GameObject* OpenCopy(const std::string& windowName) const;
  // The toast, else the gate, else the first open window in table order; null when none.
  engine::Behaviour* GetActiveWindow() const;
  engine::Vector2 GetDummyBannerSize() const;
  void ShowDummyBanner();
  void HideDummyBanner();

  static void DeclareMessages(engine::MessageMap<WindowManager>& m) {
    m.Add("OpenWindow", &WindowManager::OpenWindow);
    m.Add("OpenWindowWithPerentalControl", &WindowManager::OpenWindowWithPerentalControl);
    m.Add("OpenNotification", &WindowManager::OpenNotification);
    m.Add("PlayHideSound", &WindowManager::PlayHideSound);
    m.Add("ShowAndroidDialog", &WindowManager::ShowAndroidDialog);
    m.Add("ShowDummyBanner", &WindowManager::ShowDummyBanner);
    m.Add("HideDummyBanner", &WindowManager::HideDummyBanner);
  }

 private:
  void PlayPopUpSound();
  void StartGate(std::function<void()> action);
};
