/*
 * Thin entry points of the UI module: they install the event system and then the renderer, create
 * objects that carry a RectTransform, and pass frame captures on to the renderer.
 */
#include "engine/ui/UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

void InstallUi(EngineCore& core, EngineMode mode, const std::string& windowTitle,
               std::unique_ptr<RenderDevice> device) {
  EventSystem::Install(core);
  // Ownership of the device moves to the renderer.
  UiRenderer::Install(core, mode, windowTitle, std::move(device));
}

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<RectTransform>();
  return go;
}

std::shared_ptr<Texture> LastFramePixels() { return UiRenderer::CaptureFrame(); }

}  // namespace engine::ui
