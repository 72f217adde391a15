#pragma once
// Small builders shared by the UI tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace engine::uitest {

inline Canvas* MakeCanvas(const std::string& name, int order = 0) {
  GameObject* go = GameObject::Create(name);
  auto* c = go->AddComponent<Canvas>();
  c->sortingOrder = order;
  c->UpdateRootLayout();
  return c;
}

// An image at a centre and size in the parent's units (point anchors at the parent's centre).
inline Image* MakeImage(const std::string& name, Transform* parent, Vector2 center, Vector2 size,
                        Color color = Color::White()) {
  GameObject* go = ui::CreateUIObject(name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(center);
  auto* img = go->AddComponent<Image>();
  img->color = color;
  return img;
}

inline RectTransform* Rt(Component* c) { return static_cast<RectTransform*>(c->gameObject()->transform()); }

}  // namespace engine::uitest
