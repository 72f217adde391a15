/*
 * Creates, copies, re-parents and deletes game objects, and runs the Awake, OnEnable and OnDisable
 * hooks that follow from those changes. Scene membership and dormancy are answered by walking up
 * to the root. Changes of activation go through RefreshActive, which compares the wanted state
 * with the stored one and runs hooks only on a difference. Hooks can alter the hierarchy during a
 * walk, so flags are set before a hook runs and read again after it.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>

#include "engine/core/CloneScope.h"
#include "engine/core/EngineCore.h"

namespace engine {

ObjectRegistry::ObjectRegistry(BehaviourList& behaviours, RoutineScheduler& routines, SceneList& scenes)
    : behaviours(behaviours), routines(routines), scenes(scenes) {}

GameObject* ObjectRegistry::RootOf(const GameObject* go) {
  const Transform* t = go->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

SceneData* ObjectRegistry::SceneOf(const GameObject* go) const { return RootOf(go)->sceneData; }

// The scene is read from the root alone. A root in no scene counts as dormant, so nothing under it
// can become active until it is placed in one.
bool ObjectRegistry::IsDormant(const GameObject* go) const {
  GameObject* root = RootOf(go);
  if (root->isTemplate) return true;
  return !root->sceneData || root->sceneData->building;
}

GameObject* ObjectRegistry::NewObject(std::string name, Transform* parent, bool isTemplate) {
  HierarchyChanged();
  auto* go = new GameObject(std::move(name));
  allObjects.insert(go);
  go->isTemplate = isTemplate;
  auto t = std::make_unique<Transform>();
  t->owner = go;
  t->creationSeq = nextCreationSeq++;
  go->transformComponent = t.get();
  go->components.push_back(std::move(t));
  if (parent && !isTemplate) {
    go->transformComponent->parentTransform = parent;
    parent->children.push_back(go->transformComponent);
  } else if (!isTemplate) {
    AddRoot(go, scenes.Placement());
  }
  // Worked out after the links above are in place, since IsDormant finds the scene through the
  // root. The flag is set directly, without running hooks, because the only component added here
  // is the transform.
  go->activeInHierarchyFlag =
      go->activeSelfFlag && !IsDormant(go) && (!parent || parent->gameObject()->activeInHierarchy());
  if (parent && !isTemplate && parent->gameObject()->IsDestroying()) go->destroying = true;
  return go;
}

void ObjectRegistry::AddRoot(GameObject* go, SceneData* scene) {
  go->sceneData = scene;
  if (scene) scene->roots.push_back(go);
}

void ObjectRegistry::RemoveRoot(GameObject* go) {
  if (!go->sceneData) return;
  auto& roots = go->sceneData->roots;
  roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  go->sceneData = nullptr;
}

void ObjectRegistry::RegisterComponent(Component* c) {
  c->creationSeq = nextCreationSeq++;
  if (c->IsBehaviour()) behaviours.Add(static_cast<Behaviour*>(c));
}

Component* ObjectRegistry::AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
  HierarchyChanged();
  Component* raw = c.get();
  if (auto* newTransform = dynamic_cast<Transform*>(raw)) {
    // A derived transform (a rectangle transform) takes the place of the plain one.
    Transform* old = go->transformComponent;
    newTransform->owner = go;
    newTransform->creationSeq = old->creationSeq;
    // Must come before the slot is overwritten below, as that assignment deletes the old
    // transform.
    newTransform->TakeOver(*old);
    for (auto& slot : go->components) {
      if (slot.get() == old) {
        slot = std::move(c);
        break;
      }
    }
    go->transformComponent = newTransform;
    newTransform->OnAttached();
    return newTransform;
  }
  raw->owner = go;
  go->components.push_back(std::move(c));
  RegisterComponent(raw);
  raw->OnAttached();
  auto* b = raw->IsBehaviour() ? static_cast<Behaviour*>(raw) : nullptr;
  if (b && go->activeInHierarchy()) {
    // Set before the hook so that an Awaken reached from inside Awake does not run it a second
    // time.
    b->awoken = true;
    behaviours.QueueStart(b);
    EngineCore::Guard("Awake", b, [&] { b->Awake(); });
    // Checked again because Awake may have disabled, deactivated or destroyed this behaviour, or
    // already led to its OnEnable.
    if (b->enabledFlag && !b->enableCalled && go->activeInHierarchy() && !b->IsDestroying()) {
      b->enableCalled = true;
      EngineCore::Guard("OnEnable", b, [&] { b->OnEnable(); });
    }
  }
  return raw;
}

// Runs Awake and OnEnable for what became active, parents before children.
void ObjectRegistry::Awaken(GameObject* go) {
  // Walks by index because a hook may attach components and move the vector's storage. The count
  // is fixed up front, as a component attached to an active object gets its hooks in
  // AttachComponent. The second bound covers a list that shrank meanwhile.
  size_t n = go->components.size();
  for (size_t i = 0; i < n && i < go->components.size(); ++i) {
    auto* b = AsBehaviour(go->components[i].get());
    if (!b || b->destroyRequested) continue;
    if (!go->activeInHierarchyFlag) return;  // a hook switched it off again
    if (!b->awoken) {
      b->awoken = true;
      behaviours.QueueStart(b);
      EngineCore::Guard("Awake", b, [&] { b->Awake(); });
    }
    if (b->enabledFlag && !b->enableCalled && go->activeInHierarchyFlag) {
      b->enableCalled = true;
      EngineCore::Guard("OnEnable", b, [&] { b->OnEnable(); });
    }
  }
}

void ObjectRegistry::Deactivate(GameObject* go) {
  size_t n = go->components.size();
  for (size_t i = 0; i < n && i < go->components.size(); ++i) {
    auto* b = AsBehaviour(go->components[i].get());
    if (!b) continue;
    routines.StopAll(b);
    if (b->enableCalled) {
      // Cleared so that the next activation runs OnEnable again; awoken stays set, so Awake is not
      // repeated.
      b->enableCalled = false;
      EngineCore::Guard("OnDisable", b, [&] { b->OnDisable(); });
    }
  }
}

// The object's own hooks run before its children are looked at. An object whose own flag is on but
// whose parent is inactive gets now = false; if it was inactive already, the walk stops there and
// its subtree is not visited.
void ObjectRegistry::RefreshActive(GameObject* go, bool parentActive) {
  bool now = go->activeSelfFlag && parentActive && !IsDormant(go);
  if (now == go->activeInHierarchyFlag) {
    // Children may still differ if only their own flags changed; nothing to do here.
    return;
  }
  HierarchyChanged();
  go->activeInHierarchyFlag = now;
  if (now)
    Awaken(go);
  else
    Deactivate(go);
  // A copy, because hooks may re-parent children during the loop; those that have left are
  // skipped.
  std::vector<Transform*> kids = go->transform()->children;
  for (Transform* child : kids) {
    if (child->parent() != go->transform()) continue;
    // Passes the stored flag rather than now, since a hook may have switched the object back.
    RefreshActive(child->gameObject(), go->activeInHierarchyFlag);
  }
}

void ObjectRegistry::SetActive(GameObject* go, bool value) {
  if (go->activeSelfFlag == value) return;
  go->activeSelfFlag = value;
  GameObject* parent = go->ParentObject();
  RefreshActive(go, parent ? parent->activeInHierarchy() : true);
}

void ObjectRegistry::MarkDestroying(GameObject* go, bool inherited) {
  // The mark is recomputed, not just added: a child marked through its parent loses it when moved
  // elsewhere, while one with its own destroy request keeps it.
  go->destroying = go->destroyRequested || inherited;
  for (Transform* child : go->transform()->children) MarkDestroying(child->gameObject(), go->destroying);
}

void ObjectRegistry::Reparent(Transform* t, Transform* newParent, bool worldPositionStays) {
  GameObject* go = t->gameObject();
  if (newParent == t->parentTransform) return;
  HierarchyChanged();
  for (Transform* p = newParent; p; p = p->parent()) {
    if (p == t) {
      Log::Warningf("Cannot make '{}' a child of its own descendant", go->name);
      return;
    }
  }
  // World pose and scene must be read before the links change, as both depend on the old parent.
  Vector3 worldPos = t->position();
  Quaternion worldRot = t->rotation();
  Vector3 worldScale = t->lossyScale();
  SceneData* oldScene = SceneOf(go);
  if (t->parentTransform) {
    auto& siblings = t->parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
  } else {
    RemoveRoot(go);
  }
  t->parentTransform = newParent;
  if (newParent) {
    newParent->children.push_back(t);
  } else {
    // A detached child stays in the scene it came from while that is loaded; otherwise it goes
    // where new root objects are placed.
    AddRoot(go, oldScene && oldScene->loaded ? oldScene : scenes.Placement());
  }
  if (worldPositionStays) {
    t->SetPosition(worldPos);
    t->SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
    // Local scale is the world scale divided by the parent's: 6 under a parent of 2 gives 3. A
    // parent axis of 0 keeps the world value, avoiding a division by zero.
    auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
    t->localScaleValue = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                 safeDiv(worldScale.z, parentScale.z));
  }
  t->OnParentChanged();
  MarkDestroying(go, newParent && newParent->gameObject()->IsDestroying());
  GameObject* parentObj = newParent ? newParent->gameObject() : nullptr;
  RefreshActive(go, parentObj ? parentObj->activeInHierarchy() : true);
}

// Works in stages: map the originals, copy them, link the copies, place the root, number the
// components, then wake the whole. Awake and OnEnable wait for the final RefreshActive, so they
// find a finished tree.
GameObject* ObjectRegistry::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                                        const Vector3* position, const Quaternion* rotation) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is null");
    return nullptr;
  }
  std::vector<const GameObject*> tree;
  original->VisitTree(true, [&](const GameObject* g) {
    tree.push_back(g);
    return true;
  });
  std::vector<GameObject*> copies;
  copies.reserve(tree.size());
  {
    // While this scope lives, copied handles into the tree are redirected to the copies. Every
    // object and component is mapped before the first is copied, so a handle may point to
    // something copied later.
    CloneScope scope;
    for (const GameObject* g : tree) {
      scope.Map(*g);
      for (auto& c : g->components) scope.Map(*c);
    }
    for (size_t i = 0; i < tree.size(); ++i) {
      const GameObject* g = tree[i];
      auto* copy = new GameObject(*g);
      allObjects.insert(copy);
      copy->isTemplate = true;  // dormant while it is being put together
      for (auto& c : g->components) {
        std::unique_ptr<Component> cc = c->CloneComponent();
        cc->owner = copy;
        if (auto* t = dynamic_cast<Transform*>(cc.get())) copy->transformComponent = t;
        copy->components.push_back(std::move(cc));
      }
      copies.push_back(copy);
    }
    // Rebuild the hierarchy in the same sibling order.
    for (size_t i = 1; i < tree.size(); ++i) {
      const GameObject* g = tree[i];
      const GameObject* gp = g->ParentObject();
      size_t pi = std::find(tree.begin(), tree.end(), gp) - tree.begin();
      Transform* pt = copies[pi]->transformComponent;
      copies[i]->transformComponent->parentTransform = pt;
      pt->children.push_back(copies[i]->transformComponent);
      copies[i]->isTemplate = false;
    }
  }
  GameObject* root = copies[0];
  root->name = original->name + "(Clone)";
  Transform* rt = root->transformComponent;
  // Pose of the copy: where the original stands in the world unless told otherwise.
  Vector3 worldPos = original->transform()->position();
  Quaternion worldRot = original->transform()->rotation();
  Vector3 worldScale = original->transform()->lossyScale();
  root->isTemplate = false;
  if (parent) {
    rt->parentTransform = parent;
    parent->children.push_back(rt);
    root->sceneData = nullptr;
  } else {
    AddRoot(root, scenes.Placement());
  }
  // When a position or rotation is given, worldPositionStays and the scale adjustment play no
  // part; if one of the two is missing, that part of the pose is not set.
  if (position || rotation) {
    if (position) rt->SetPosition(*position);
    if (rotation) rt->SetRotation(*rotation);
  } else if (!parent || worldPositionStays) {
    rt->SetPosition(worldPos);
    rt->SetRotation(worldRot);
    if (parent) {
      Vector3 ps = parent->lossyScale();
      auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
      rt->localScaleValue =
          Vector3(safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z));
    }
  }
  rt->OnParentChanged();
  // Creation order: the whole copy, before anything its Awake creates.
  for (GameObject* c : copies)
    for (auto& comp : c->components) {
      if (dynamic_cast<Transform*>(comp.get()))
        comp->creationSeq = nextCreationSeq++;
      else
        RegisterComponent(comp.get());
    }
  for (GameObject* c : copies) {
    // RefreshActive acts only on a difference: a flag left at true would make it return early and
    // skip Awake.
    c->activeInHierarchyFlag = false;
    for (auto& comp : c->components) comp->OnAttached();
  }
  if (parent && parent->gameObject()->IsDestroying()) MarkDestroying(root, true);
  GameObject* parentObj = parent ? parent->gameObject() : nullptr;
  RefreshActive(root, parentObj ? parentObj->activeInHierarchy() : true);
  return root;
}

void ObjectRegistry::KeepAcrossScenes(GameObject* go) {
  if (!go) return;
  if (go->transform()->parent()) {
    Log::Warningf("KeepAcrossScenes only works for root objects; '{}' has a parent", go->name);
    return;
  }
  if (go->isTemplate || go->sceneData == scenes.Persistent()) return;
  RemoveRoot(go);
  AddRoot(go, scenes.Persistent());
  HierarchyChanged();
  // Moved out of a scene that is still being built: it wakes now, since that scene's pass will
  // no longer visit it.
  RefreshActive(go, true);
}

void ObjectRegistry::ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
  auto visitScene = [&](SceneData* s) {
    // The root list is copied, so fn may add or move roots during the visit. A false from fn ends
    // this scene and also the scenes after it, the persistent one included.
    std::vector<GameObject*> roots = s->roots;
    for (GameObject* r : roots) {
      bool keepGoing = true;
      r->VisitTree(includeInactive, [&](const GameObject* g) {
        if (g->gone) return true;
        keepGoing = fn(const_cast<GameObject*>(g));
        return keepGoing;
      });
      if (!keepGoing) return false;
    }
    return true;
  };
  for (auto& s : scenes.Loaded())
    if (s->loaded && !s->building && !visitScene(s.get())) return;
  visitScene(scenes.Persistent());
}

void ObjectRegistry::Delete(GameObject* go) {
  allObjects.erase(go);
  delete go;
}

// Works in two passes: forget sees each behaviour while all the objects still exist, and deletion
// starts after the last call.
void ObjectRegistry::DeleteRemaining(const std::function<void(Behaviour*)>& forget) {
  std::vector<GameObject*> rest(allObjects.begin(), allObjects.end());
  for (GameObject* g : rest)
    for (auto& c : g->components)
      if (auto* b = AsBehaviour(c.get())) forget(b);
  for (GameObject* g : rest) delete g;
  allObjects.clear();
}

}  // namespace engine
