/*
 * Receives requests for windows, the parental gate, the toast and the exit dialog, and passes each
 * to the object that shows it. A plain window is looked up in the table, and its template copies
 * itself under this object. A guarded one first goes through StartGate, with the opening wrapped
 * in an action for the right answer. Which windows are open is not stored but read from this
 * object's children by name.
 */
#include "Scripts/Shell/Windows/WindowManager.h"

#include <fmt/format.h>

#include "Scripts/Shell/Windows/AndroidDialog.h"
#include "Scripts/Shell/Screens/GameScene.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Windows/VorlNotification.h"
#include "Scripts/Shell/Windows/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::Ref<WindowManager> WindowManager::instance;

namespace {
void PlayClip(const std::string& clip) {
  if (OneShotSound::instance) OneShotSound::instance->Play(clip, 1, 1);
}
}  // namespace

void WindowManager::Awake() {
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::MoveThenDestroy);
}

void WindowManager::OpenWindow(const std::string& windowName) {
  Window* window = windows.Find(windowName);
  if (!window) {
    engine::Log::Warning(fmt::format("[WindowManager] No window named \"{}\" in the window table", windowName));
    return;
  }
  window->OpenWindow();
}

void WindowManager::PlayPopUpSound() { PlayClip(prentelControlPopUpSoundName); }

// The action runs long after this call has returned, so it captures the name by value rather than
// the caller's reference.
void WindowManager::OpenWindowWithPerentalControl(const std::string& windowName) {
  PlayPopUpSound();
  // Through the live manager at the time of the answer, not this one.
  StartGate([windowName] {
    if (instance) instance->OpenWindow(windowName);
  });
}

void WindowManager::OpenPerentalControlWithAction(std::function<void()> action) {
  PlayPopUpSound();
  StartGate(std::move(action));
}

// Without a gate the action is dropped, not run, so guarded pages cannot open unguarded.
void WindowManager::StartGate(std::function<void()> action) {
  if (!parentalControl) {
    engine::Log::Error("[WindowManager] No parental gate; the grown-up page stays closed");
    return;
  }
  parentalControl->Ask(std::move(action));
}

void WindowManager::OpenNotification(const std::string& message) {
  PlayPopUpSound();
  if (!notification) {
    engine::Log::Warning(fmt::format("[WindowManager] No toast to show \"{}\"", message));
    return;
  }
  // Switching the object off and on makes VorlNotification::OnEnable run again, which replays the
  // scale-in and restarts the closing delay. Activating a toast that is already active would only
  // change its text.
  if (notification->activeSelf()) notification->SetActive(false);
  notification->SetActive(true);
  auto* toast = notification->GetComponent<VorlNotification>();
  if (toast && toast->massage) toast->massage->text = message;
}

void WindowManager::PlayHideSound() { PlayClip(prentelControlHideSoundName); }

void WindowManager::ShowAndroidDialog() {
  if (androidDialog) androidDialog->ShowDialog();
}

GameScene* WindowManager::GetCurrentScene() {
  // The first root with the tag decides: if it has no GameScene the result is null, and later
  // roots are not tried.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->CompareTag("SceneManager")) return root->GetComponent<GameScene>();
  return nullptr;
}

// The order of the checks is the priority: the toast hides the gate from the caller, and the gate
// hides the windows.
engine::Behaviour* WindowManager::GetActiveWindow() const {
  if (notification && notification->activeSelf()) return notification->GetComponent<VorlNotification>();
  if (parentalControl) {
    auto* image = parentalControl->GetComponent<engine::Image>();
    // The gate's object stays active while hidden, so its image tells whether it is up, as in
    // ParentalControl::IsShown.
    if (image && image->enabled()) return parentalControl.get();
  }
  // With several windows open, the one set earliest in the table is returned, not the one opened
  // last.
  for (const auto& [windowName, window] : windows.Entries())
    if (engine::GameObject* open = OpenCopy(windowName)) return open->GetComponent<Window>();
  return nullptr;
}

engine::GameObject* WindowManager::OpenCopy(const std::string& windowName) const {
  for (engine::Transform* child : transform()->Children()) {
    engine::GameObject* open = child->gameObject();
    // A closed window stays among the children until the end of the frame; skipping it lets the
    // same name open again at once.
    if (open->name == windowName && !open->IsDestroying()) return open;
  }
  return nullptr;
}

engine::Vector2 WindowManager::GetDummyBannerSize() const {
  if (!dummyBanner) return {0, 0};
  auto* rect = dynamic_cast<engine::RectTransform*>(dummyBanner->transform());
  engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2(0, 0);
  engine::Vector3 scale = dummyBanner->transform()->localScale();
  // Only the banner's own local scale is applied, not that of its parents: a 320 by 50 rectangle
  // at scale 2 gives 640 by 100. Without a RectTransform the size is zero.
  return {size.x * scale.x, size.y * scale.y};
}

void WindowManager::ShowDummyBanner() {
  if (dummyBanner) dummyBanner->SetActive(true);
}

void WindowManager::HideDummyBanner() {
  if (dummyBanner) dummyBanner->SetActive(false);
}
