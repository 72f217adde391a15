/*
 * Passes creation, activation and attachment to the engine from EngineCore::Get, and handles
 * messages and searches here. A message is looked up by method name in each component's table; the
 * searches share one walk over active objects that stops once a predicate accepts. The Component
 * methods at the end forward to the owning object and fall back to null, a default or no action
 * when there is none.
 */
#include "engine/core/GameObject.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

// Popping one by one fixes the order, which a vector's own destructor leaves unspecified.
GameObject::~GameObject() {
  // Components go first, last attached first; the transform (first) goes last.
  while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return EngineCore::Get().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name) {
  return EngineCore::Get().NewObject(std::move(name), nullptr, true);
}

void GameObject::SetActive(bool value) { EngineCore::Get().SetActive(this, value); }

// Children follow their root, so the root's record is read; without one the result is a default
// Scene.
Scene GameObject::scene() const {
  SceneData* s = EngineCore::RootOf(this)->sceneData;
  return s ? Scene(s->handle) : Scene();
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  return EngineCore::Get().AttachComponent(this, std::move(c));
}

int GameObject::ComponentIndex(const Component* c) const {
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == c) return static_cast<int>(i);
  return -1;
}

GameObject* GameObject::ParentObject() const {
  Transform* p = transformComponent ? transformComponent->parent() : nullptr;
  return p ? p->gameObject() : nullptr;
}

void GameObject::SendMessage(std::string_view method, const Value& value) {
  // By index: a handler may add components; removal waits for the destruction step.
  size_t n = components.size();
  // n is taken beforehand, so a component added by a handler does not get this message.
  for (size_t i = 0; i < n && i < components.size(); ++i) {
    Component* c = components[i].get();
    const detail::MessageEntry* e = c->Messages().Find(method);
    if (!e) continue;
    // Guard logs what a handler throws, so the remaining components still get the message.
    EngineCore::Guard(e->name.c_str(), c, [&] { e->call(c, value); });
  }
}

void GameObject::BroadcastMessage(std::string_view method, const Value& value) {
  // The tree is listed before any handler runs, so handlers may create or reparent children
  // without disturbing the walk.
  std::vector<GameObject*> tree;
  VisitTree(true, [&](const GameObject* g) {
    tree.push_back(const_cast<GameObject*>(g));
    return true;
  });
  // An earlier handler may destroy a later object, so each Ref is tested when its turn comes.
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  for (auto& r : refs)
    if (r) r->SendMessage(method, value);
}

namespace {
// The first active object, across loaded scenes, that the predicate accepts.
template <class P>
GameObject* FindFirst(P&& accept) {
  GameObject* found = nullptr;
  EngineCore::Get().ForEachObject(
      [&](GameObject* g) {
        if (accept(g)) found = g;
        return found == nullptr;
      },
      false);
  return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) return FindFirst([&](GameObject* g) { return g->name == nameOrPath; });
  // "Canvas/Panel/Button" splits into root "Canvas" and rest "Panel/Button".
  std::string_view rootName = nameOrPath.substr(0, slash);
  std::string_view rest = nameOrPath.substr(slash + 1);
  GameObject* found = nullptr;
  // If a matching root lacks the path, or the object at its end is inactive, the walk goes on to
  // the next root of that name.
  FindFirst([&](GameObject* g) {
    if (g->transform()->parent() || g->name != rootName) return false;
    Transform* t = g->transform()->Find(rest);
    if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
    return found != nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindFirst([&](GameObject* g) { return g->tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  FindFirst([&](GameObject* g) {
    if (g->tag == tag) out.push_back(g);
    // Never accepting keeps the walk going, so all matches are gathered.
    return false;
  });
  return out;
}

// ---- Component

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

// Returns a reference, so the fallback string has to outlive the call.
const std::string& Component::name() const {
  static const std::string empty;
  return owner ? owner->name : empty;
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return owner ? owner->tag : untagged;
}

bool Component::CompareTag(std::string_view t) const { return tag() == t; }

void Component::SendMessage(std::string_view method, const Value& value) const {
  if (owner) owner->SendMessage(method, value);
}

}  // namespace engine
