/*
 * Opens a window by copying its template under the manager's object, and closes it by destroying
 * that copy. The manager's children are the record of what is open, so OpenWindow asks OpenCopy
 * before it makes another.
 */
#include "Scripts/Shell/Windows/Window.h"

#include <fmt/format.h>

#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

void Window::OpenWindow() {
  WindowManager* manager = WindowManager::instance.get();
  if (!manager) {
    engine::Log::Warning(fmt::format("[WindowManager] No window manager to open {} under", name()));
    return;
  }
  const std::string& windowName = gameObject()->name;
  // A copy already closed (destroyed, gone at the end of the frame) no longer counts as open.
  if (manager->OpenCopy(windowName)) return;
  engine::GameObject* copy = engine::Instantiate(gameObject(), manager->transform(), false);
  if (!copy) return;
  // OpenCopy compares names, so the copy must carry the template's exact name to be found and to
  // block a second one.
  copy->name = windowName;
  copy->transform()->SetAsFirstSibling();
  if (OneShotSound::instance) OneShotSound::instance->Play(openWindowSoundName, 1, 1);
}

void Window::CloseWindow() {
  if (OneShotSound::instance) OneShotSound::instance->PlayEvent(closeWindowSoundEvent);
}

void Window::CloseWindowEnd() { engine::Destroy(gameObject()); }
