#include "engine/ui/UI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

void InstallUi(EngineCore& core, EngineMode mode, std::unique_ptr<RenderDevice> device) {
  EventSystem::Install(core);
  UiRenderer::Install(core, mode, std::move(device));
  // Sprite clips show their frames on the object's Image; a frame the atlas lacks shows none.
  Animator::SetFrameApplier([](GameObject& go, const SpriteFrame& frame) {
    auto* image = go.GetComponent<Image>();
    if (!image) return;
    if (frame.atlas.empty()) {
      image->sprite = Resources::Load<Sprite>(frame.path);
    } else {
      auto atlas = Resources::Load<SpriteAtlas>(frame.atlas);
      image->sprite = atlas ? atlas->GetSprite(frame.name) : nullptr;
    }
  });
}

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<RectTransform>();
  return go;
}

std::shared_ptr<Texture> LastFramePixels() { return UiRenderer::CaptureFrame(); }

}  // namespace engine::ui
