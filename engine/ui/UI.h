#pragma once
// The UI module: installing it into an engine, and making UI objects.
#include <memory>
#include <string>

#include "engine/core/EngineMode.h"
#include "engine/render/RenderDevice.h"

namespace engine {
class EngineCore;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

// The render step (UI drawing into the device), the end-of-frame capture and the input step
// (pointer events to the UI). device null: see UiRenderer::Install.
void InstallUi(EngineCore& core, EngineMode mode, const std::string& windowTitle,
               std::unique_ptr<RenderDevice> device = nullptr);

// A new object with a RectTransform (under parent, if given).
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);

// The last drawn frame's pixels (drawn now if this frame has not been), e.g. for a screenshot.
std::shared_ptr<Texture> LastFramePixels();

}  // namespace engine::ui
