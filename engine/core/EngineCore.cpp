#include "engine/core/EngineCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneScope.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {
EngineCore* current = nullptr;
constexpr int64_t kMaxDeltaNs = 333'333'333;  // 1/3 s
constexpr int kMaxTeardownRounds = 8;

int64_t SecondsToNs(double s) { return static_cast<int64_t>(std::llround(s * 1e9)); }

bool IsGone(const std::shared_ptr<detail::Life>& life) { return !life || !life->ptr; }
}  // namespace

EngineCore::EngineCore() {
  current = this;
  persistentScene = std::make_unique<SceneData>();
  persistentScene->handle = -1;
  persistentScene->name = "DontDestroyOnLoad";
  persistentScene->persistent = true;
}

EngineCore::~EngineCore() {
  Shutdown();
  if (current == this) current = nullptr;
}

EngineCore* EngineCore::Current() { return current; }

EngineCore& EngineCore::Get() {
  if (!current) {
    // Game code ran without a world: make one rather than crash (tools, stray statics).
    new EngineCore();  // becomes current; lives to the end of the process
    Log::Warning("Engine used before it was created; a default one was made");
  }
  return *current;
}

int EngineCore::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  int token = nextHookToken++;
  hooks.push_back(Hook{token, phase, std::move(hook)});
  return token;
}

void EngineCore::RemovePhaseHook(int token) {
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.token == token; }), hooks.end());
}

void EngineCore::RunHooks(FramePhase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<std::function<void()>> fns;
  for (auto& h : hooks)
    if (h.phase == phase) fns.push_back(h.fn);
  for (auto& fn : fns) {
    try {
      fn();
    } catch (const std::exception& e) { Log::Errorf("Exception in engine step: {}", e.what()); } catch (...) {
      Log::Error("Exception in engine step");
    }
  }
}

// ---------------------------------------------------------------- frame

void EngineCore::Tick() {
  if (shutDown) return;
  if (paused != pausedApplied) {
    if (paused) {
      ApplyPauseChange();
      return;
    }
  } else if (paused) {
    return;  // no frame runs while paused
  }
  AdvanceClock();                                   // 1
  if (paused != pausedApplied) ApplyPauseChange();  // 2 (resume)
  MainThread::Drain();                              // 3
  RunSceneLoading();                                // 4
  RunStartPhase();                                  // 5
  Input::BeginFrame();                              // 6
  RunHooks(FramePhase::Input);
  RunFixedSteps();         // 7
  RunUpdate();             // 8
  RunRoutinePhase(false);  // 9
  RunInvokes();
  RunHooks(FramePhase::Animate);  // 10
  RunLateUpdate();                // 11
  RunHooks(FramePhase::Render);   // 12
  RunRoutinePhase(true);          // 13
  RunHooks(FramePhase::EndOfFrame);
  RunDestruction();  // 14
  RunHooks(FramePhase::Destroyed);
}

void EngineCore::AdvanceClock() {
  int64_t step = stepNs;
  if (!manualClock && realClock) {
    int64_t now = realClock();
    step = lastRealNs < 0 ? stepNs : std::max<int64_t>(0, now - lastRealNs);
    lastRealNs = now;
  }
  realNs += step;
  unscaledDeltaNs = step;
  unscaledTimeNs += step;
  int64_t capped = std::min(step, kMaxDeltaNs);
  deltaNs = timeScale == 1.f ? capped : static_cast<int64_t>(std::llround(static_cast<double>(capped) * timeScale));
  timeNs += deltaNs;
  ++frameCount;
}

void EngineCore::ApplyPauseChange() {
  pausedApplied = paused;
  std::vector<Behaviour*> list = behaviours;
  for (Behaviour* b : list) {
    if (!b || b->IsDestroying() || !b->awoken) continue;
    Guard("OnApplicationPause", b, [&] { b->OnApplicationPause(paused); });
  }
  try {
    Application::applicationStateChanged.Raise(paused);
  } catch (const std::exception& e) { Log::Errorf("Exception in application state handler: {}", e.what()); }
}

void EngineCore::RunStartPhase() {
  if (pendingStart.empty()) return;
  std::vector<Behaviour*> batch;
  batch.swap(pendingStart);
  std::sort(batch.begin(), batch.end(),
            [](Behaviour* a, Behaviour* b) { return a->CreationOrder() < b->CreationOrder(); });
  std::vector<Behaviour*> keep;
  for (size_t i = 0; i < batch.size(); ++i) {
    Behaviour* b = batch[i];
    if (!b || !b->queuedForStart) continue;  // forgotten meanwhile
    if (b->IsDestroying()) continue;
    if (!b->enabledFlag || !b->gameObject()->activeInHierarchy()) {
      keep.push_back(b);
      continue;
    }
    b->queuedForStart = false;
    b->started = true;
    Guard("Start", b, [&] { b->Start(); });
  }
  // Those that could not start yet wait ahead of the ones queued during this phase.
  for (Behaviour* b : keep)
    if (b->queuedForStart) pendingStart.insert(pendingStart.begin(), b);
  std::stable_sort(pendingStart.begin(), pendingStart.end(),
                   [](Behaviour* a, Behaviour* b) { return a->CreationOrder() < b->CreationOrder(); });
}

void EngineCore::RunFixedSteps() {
  fixedAccumNs += deltaNs;
  while (fixedAccumNs >= fixedStepNs) {
    fixedAccumNs -= fixedStepNs;
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours[i];
      if (!b || !b->started || !b->enabledFlag || b->IsDestroying() || !b->gameObject()->activeInHierarchy()) continue;
      Guard("FixedUpdate", b, [&] { b->FixedUpdate(); });
    }
    RunHooks(FramePhase::Physics);
  }
}

void EngineCore::RunUpdate() {
  size_t n = behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours[i];
    if (!b || !b->started || !b->enabledFlag || b->IsDestroying() || !b->gameObject()->activeInHierarchy()) continue;
    Guard("Update", b, [&] { b->Update(); });
  }
}

void EngineCore::RunLateUpdate() {
  size_t n = behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours[i];
    if (!b || !b->started || !b->enabledFlag || b->IsDestroying() || !b->gameObject()->activeInHierarchy()) continue;
    Guard("LateUpdate", b, [&] { b->LateUpdate(); });
  }
}

// ---------------------------------------------------------------- objects

SceneData* EngineCore::PlacementScene() {
  if (buildingScene) return buildingScene;
  if (activeScene) return activeScene;
  return persistentScene.get();
}

GameObject* EngineCore::RootOf(const GameObject* go) {
  const Transform* t = go->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

SceneData* EngineCore::SceneOf(const GameObject* go) const { return RootOf(go)->sceneData; }

bool EngineCore::IsDormant(const GameObject* go) const {
  GameObject* root = RootOf(go);
  if (root->isTemplate) return true;
  return !root->sceneData || root->sceneData->building;
}

GameObject* EngineCore::NewObject(std::string name, Transform* parent, bool isTemplate) {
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
    AddRoot(go, PlacementScene());
  }
  go->activeInHierarchyFlag =
      go->activeSelfFlag && !IsDormant(go) && (!parent || parent->gameObject()->activeInHierarchy());
  if (parent && !isTemplate && parent->gameObject()->IsDestroying()) go->destroying = true;
  return go;
}

void EngineCore::AddRoot(GameObject* go, SceneData* scene) {
  go->sceneData = scene;
  if (scene) scene->roots.push_back(go);
}

void EngineCore::RemoveRoot(GameObject* go) {
  if (!go->sceneData) return;
  auto& roots = go->sceneData->roots;
  roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  go->sceneData = nullptr;
}

void EngineCore::RegisterComponent(Component* c) {
  c->creationSeq = nextCreationSeq++;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->listIndex = behaviours.size();
    behaviours.push_back(b);
  }
}

Component* EngineCore::AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
  HierarchyChanged();
  Component* raw = c.get();
  if (auto* newTransform = dynamic_cast<Transform*>(raw)) {
    // A derived transform (a rectangle transform) takes the place of the plain one.
    Transform* old = go->transformComponent;
    newTransform->owner = go;
    newTransform->creationSeq = old->creationSeq;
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
  auto* b = dynamic_cast<Behaviour*>(raw);
  if (b && go->activeInHierarchy()) {
    b->awoken = true;
    b->queuedForStart = true;
    pendingStart.push_back(b);
    Guard("Awake", b, [&] { b->Awake(); });
    if (b->enabledFlag && !b->enableCalled && go->activeInHierarchy() && !b->IsDestroying()) {
      b->enableCalled = true;
      Guard("OnEnable", b, [&] { b->OnEnable(); });
    }
  }
  return raw;
}

// Runs Awake and OnEnable for what became active, parents before children.
void EngineCore::Awaken(GameObject* go) {
  size_t n = go->components.size();
  for (size_t i = 0; i < n && i < go->components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go->components[i].get());
    if (!b || b->destroyRequested) continue;
    if (!go->activeInHierarchyFlag) return;  // a hook switched it off again
    if (!b->awoken) {
      b->awoken = true;
      b->queuedForStart = true;
      pendingStart.push_back(b);
      Guard("Awake", b, [&] { b->Awake(); });
    }
    if (b->enabledFlag && !b->enableCalled && go->activeInHierarchyFlag) {
      b->enableCalled = true;
      Guard("OnEnable", b, [&] { b->OnEnable(); });
    }
  }
}

void EngineCore::Deactivate(GameObject* go) {
  size_t n = go->components.size();
  for (size_t i = 0; i < n && i < go->components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go->components[i].get());
    if (!b) continue;
    StopRoutines(b);
    if (b->enableCalled) {
      b->enableCalled = false;
      Guard("OnDisable", b, [&] { b->OnDisable(); });
    }
  }
}

void EngineCore::RefreshActive(GameObject* go, bool parentActive) {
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
  std::vector<Transform*> kids = go->transform()->children;
  for (Transform* child : kids) {
    if (child->parent() != go->transform()) continue;
    RefreshActive(child->gameObject(), go->activeInHierarchyFlag);
  }
}

void EngineCore::SetActive(GameObject* go, bool value) {
  if (go->activeSelfFlag == value) return;
  go->activeSelfFlag = value;
  GameObject* parent = go->ParentObject();
  RefreshActive(go, parent ? parent->activeInHierarchy() : true);
}

void EngineCore::MarkDestroying(GameObject* go, bool inherited) {
  go->destroying = go->destroyRequested || inherited;
  for (Transform* child : go->transform()->children) MarkDestroying(child->gameObject(), go->destroying);
}

void EngineCore::Reparent(Transform* t, Transform* newParent, bool worldPositionStays) {
  GameObject* go = t->gameObject();
  if (newParent == t->parentTransform) return;
  HierarchyChanged();
  for (Transform* p = newParent; p; p = p->parent()) {
    if (p == t) {
      Log::Warningf("Cannot make '{}' a child of its own descendant", go->name);
      return;
    }
  }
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
    AddRoot(go, oldScene && oldScene->loaded ? oldScene : PlacementScene());
  }
  if (worldPositionStays) {
    t->SetPosition(worldPos);
    t->SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
    auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
    t->localScaleValue = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                 safeDiv(worldScale.z, parentScale.z));
  }
  t->OnParentChanged();
  MarkDestroying(go, newParent && newParent->gameObject()->IsDestroying());
  GameObject* parentObj = newParent ? newParent->gameObject() : nullptr;
  RefreshActive(go, parentObj ? parentObj->activeInHierarchy() : true);
}

void EngineCore::Destroy(Object* target, float delay) {
  if (!target) return;
  if (delay > 0.f) {
    destroyQueue.push_back(DestroyRequest{Ref<Object>(target), timeNs + SecondsToNs(delay), true});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->gone) return;
    go->destroyRequested = true;
    GameObject* parent = go->ParentObject();
    MarkDestroying(go, parent && parent->IsDestroying());
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Warningf("Cannot destroy the transform of '{}'; destroy the object instead", c->name());
      return;
    }
    c->destroyRequested = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) { CancelInvoke(b, nullptr); }
  }
  destroyQueue.push_back(DestroyRequest{Ref<Object>(target), timeNs, false});
}

void EngineCore::ForgetBehaviour(Behaviour* b) {
  StopRoutines(b);
  CancelInvoke(b, nullptr);
  if (b->listIndex < behaviours.size() && behaviours[b->listIndex] == b) {
    behaviours[b->listIndex] = nullptr;
    ++removedBehaviours;
  }
  b->listIndex = SIZE_MAX;
  if (b->queuedForStart) {
    b->queuedForStart = false;
    pendingStart.erase(std::remove(pendingStart.begin(), pendingStart.end(), b), pendingStart.end());
  }
}

void EngineCore::DestroyObjectNow(GameObject* root) {
  if (root->gone) return;
  HierarchyChanged();
  std::vector<GameObject*> tree;
  root->VisitTree(true, [&](const GameObject* g) {
    tree.push_back(const_cast<GameObject*>(g));
    return true;
  });
  for (GameObject* g : tree) g->gone = true;
  // Hooks: parents before children.
  for (GameObject* g : tree) {
    size_t n = g->components.size();
    for (size_t i = 0; i < n; ++i) {
      auto* b = dynamic_cast<Behaviour*>(g->components[i].get());
      if (!b) continue;
      StopRoutines(b);
      if (b->enableCalled) {
        b->enableCalled = false;
        Guard("OnDisable", b, [&] { b->OnDisable(); });
      }
      if (b->awoken) Guard("OnDestroy", b, [&] { b->OnDestroy(); });
    }
  }
  // Detach the root from its parent or scene.
  Transform* t = root->transform();
  if (t->parentTransform) {
    auto& siblings = t->parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parentTransform = nullptr;
  } else {
    RemoveRoot(root);
  }
  for (GameObject* g : tree) {
    for (auto& c : g->components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) ForgetBehaviour(b);
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    allObjects.erase(*it);
    delete *it;
  }
}

void EngineCore::DestroyComponentNow(Component* c) {
  HierarchyChanged();
  GameObject* go = c->gameObject();
  auto* b = dynamic_cast<Behaviour*>(c);
  if (b) {
    StopRoutines(b);
    if (b->enableCalled) {
      b->enableCalled = false;
      Guard("OnDisable", b, [&] { b->OnDisable(); });
    }
    if (b->awoken) Guard("OnDestroy", b, [&] { b->OnDestroy(); });
    ForgetBehaviour(b);
  }
  auto& comps = go->components;
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    if (it->get() == c) {
      std::unique_ptr<Component> doomed = std::move(*it);
      comps.erase(it);
      return;  // deleted here
    }
  }
}

void EngineCore::RunDestruction() {
  inDestruction = true;
  for (int round = 0; round < 64; ++round) {
    std::vector<DestroyRequest> due;
    std::vector<DestroyRequest> later;
    for (auto& r : destroyQueue) {
      if (!r.delayed || r.dueNs <= timeNs)
        due.push_back(r);
      else
        later.push_back(r);
    }
    destroyQueue.swap(later);
    if (due.empty()) break;
    for (auto& r : due) {
      Object* obj = r.target.get();
      if (!obj) continue;
      if (r.delayed) {
        // The delay has run out: this is the Destroy call, taking effect at once.
        r.delayed = false;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
          go->destroyRequested = true;
          GameObject* parent = go->ParentObject();
          MarkDestroying(go, parent && parent->IsDestroying());
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
          if (dynamic_cast<Transform*>(c)) continue;
          c->destroyRequested = true;
        }
      }
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (!go->gone && go->IsDestroying()) DestroyObjectNow(go);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->gameObject() && !c->gameObject()->gone) DestroyComponentNow(c);
      }
    }
  }
  inDestruction = false;
  CompactBehaviours();
}

void EngineCore::CompactBehaviours() {
  if (removedBehaviours < 64 && removedBehaviours * 4 < behaviours.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < behaviours.size(); ++r) {
    if (!behaviours[r]) continue;
    behaviours[w] = behaviours[r];
    behaviours[w]->listIndex = w;
    ++w;
  }
  behaviours.resize(w);
  removedBehaviours = 0;
}

GameObject* EngineCore::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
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
    AddRoot(root, PlacementScene());
  }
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
    c->activeInHierarchyFlag = false;
    for (auto& comp : c->components) comp->OnAttached();
  }
  if (parent && parent->gameObject()->IsDestroying()) MarkDestroying(root, true);
  GameObject* parentObj = parent ? parent->gameObject() : nullptr;
  RefreshActive(root, parentObj ? parentObj->activeInHierarchy() : true);
  return root;
}

void EngineCore::KeepAcrossScenes(GameObject* go) {
  if (!go) return;
  if (go->transform()->parent()) {
    Log::Warningf("KeepAcrossScenes only works for root objects; '{}' has a parent", go->name);
    return;
  }
  if (go->isTemplate || go->sceneData == persistentScene.get()) return;
  RemoveRoot(go);
  AddRoot(go, persistentScene.get());
  HierarchyChanged();
  // Moved out of a scene that is still being built: it wakes now, since that scene's pass will
  // no longer visit it.
  RefreshActive(go, true);
}

void EngineCore::ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
  auto visitScene = [&](SceneData* s) {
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
  for (auto& s : scenes)
    if (s->loaded && !s->building && !visitScene(s.get())) return;
  visitScene(persistentScene.get());
}

// ---------------------------------------------------------------- routines

RoutineState::~RoutineState() {
  if (coroutine) {
    auto h = coroutine;
    coroutine = {};
    h.destroy();
  }
}

RoutineHandle EngineCore::StartRoutine(Behaviour* host, Routine routine) {
  if (!routine) return {};
  if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
    Log::Warningf("Routine couldn't be started because the object '{}' is inactive",
                  host && host->gameObject() ? host->gameObject()->name : "");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->coroutine = routine.Release();
  state->host = host;
  host->routines.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void EngineCore::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || !s->coroutine) return;
  s->running = true;
  s->coroutine.promise().wait = WaitSpec{};
  s->coroutine.resume();
  s->running = false;
  auto& promise = s->coroutine.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Errorf("Exception in routine on '{}': {}",
                  s->host && s->host->gameObject() ? s->host->gameObject()->name : "", e.what());
    } catch (...) {
      Log::Errorf("Exception in routine on '{}'", s->host && s->host->gameObject() ? s->host->gameObject()->name : "");
    }
    EndRoutine(s);
    return;
  }
  if (s->coroutine.done() || s->stopRequested) {
    EndRoutine(s);
    return;
  }
  RegisterWait(s);
}

void EngineCore::RegisterWait(const std::shared_ptr<RoutineState>& s) {
  auto& w = s->coroutine.promise().wait;
  s->registeredSeq = ++waitSeq;
  s->registeredFrame = frameCount;
  switch (w.kind) {
    case WaitSpec::Kind::GameSeconds: s->dueNs = timeNs + SecondsToNs(w.seconds); break;
    case WaitSpec::Kind::RealSeconds: s->dueNs = realNs + SecondsToNs(w.seconds); break;
    default: break;
  }
  if (w.kind == WaitSpec::Kind::EndOfFrame)
    endOfFrameWaits.push_back(s);
  else
    frameWaits.push_back(s);
}

bool EngineCore::WaitReady(const RoutineState& s) {
  auto& w = s.coroutine.promise().wait;
  switch (w.kind) {
    case WaitSpec::Kind::None:
    case WaitSpec::Kind::NextFrame: return frameCount > s.registeredFrame;
    case WaitSpec::Kind::GameSeconds: return timeNs >= s.dueNs;
    case WaitSpec::Kind::RealSeconds: return realNs >= s.dueNs;
    case WaitSpec::Kind::EndOfFrame: return true;
    case WaitSpec::Kind::Until: return frameCount > s.registeredFrame && (!w.condition || w.condition());
    case WaitSpec::Kind::While: return frameCount > s.registeredFrame && (!w.condition || !w.condition());
    case WaitSpec::Kind::Operation: return !w.operation || w.operation->isDone();
    case WaitSpec::Kind::Routine: return !w.routine || w.routine->done;
  }
  return true;
}

void EngineCore::RunRoutinePhase(bool endOfFrame) {
  auto& list = endOfFrame ? endOfFrameWaits : frameWaits;
  if (list.empty()) return;
  std::vector<std::shared_ptr<RoutineState>> batch;
  batch.swap(list);
  std::vector<std::shared_ptr<RoutineState>> keep;
  keep.reserve(batch.size());
  for (size_t i = 0; i < batch.size(); ++i) {
    auto& s = batch[i];
    if (s->done) continue;
    Behaviour* host = s->host;
    if (host && host->IsDestroying()) {
      keep.push_back(std::move(s));
      continue;
    }
    bool ready = false;
    try {
      ready = WaitReady(*s);
    } catch (const std::exception& e) {
      Log::Errorf("Exception in routine condition: {}", e.what());
      EndRoutine(s);
      continue;
    } catch (...) {
      Log::Error("Exception in routine condition");
      EndRoutine(s);
      continue;
    }
    if (ready)
      Resume(s);
    else
      keep.push_back(std::move(s));
  }
  if (!list.empty())
    keep.insert(keep.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list.swap(keep);
}

void EngineCore::EndRoutine(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  if (Behaviour* host = s->host) {
    auto& rs = host->routines;
    for (auto it = rs.begin(); it != rs.end(); ++it)
      if (it->get() == s.get()) {
        rs.erase(it);
        break;
      }
  }
  s->host = nullptr;
  if (s->running) {
    s->stopRequested = true;  // its frame goes once it suspends
    return;
  }
  s->done = true;
  if (s->coroutine) {
    auto h = s->coroutine;
    s->coroutine = {};
    h.destroy();  // locals go out of scope: cleanup runs
  }
}

void EngineCore::StopRoutine(const std::shared_ptr<RoutineState>& s) {
  if (!s) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  EndRoutine(s);
}

void EngineCore::StopRoutines(Behaviour* host) {
  auto list = host->routines;
  for (auto& s : list) StopRoutine(s);
}

// ---------------------------------------------------------------- delayed calls

void EngineCore::AddInvoke(Behaviour* b, const std::string& method, float delay, float rate) {
  InvokeEntry e;
  e.target = b;
  e.life = b->Life();
  e.method = method;
  e.startNs = timeNs + SecondsToNs(std::max(0.f, delay));
  e.rateNs = rate > 0.f ? SecondsToNs(rate) : -1;
  e.k = 0;
  e.dueNs = e.startNs;
  e.seq = ++invokeSeq;
  e.cancelled = false;
  invokes.push_back(std::move(e));
}

void EngineCore::CancelInvoke(Behaviour* b, const std::string* method) {
  for (auto& e : invokes)
    if (e.target == b && (!method || e.method == *method)) e.cancelled = true;
}

bool EngineCore::IsInvoking(const Behaviour* b, const std::string* method) const {
  for (auto& e : invokes)
    if (!e.cancelled && e.target == b && !IsGone(e.life) && (!method || e.method == *method)) return true;
  return false;
}

void EngineCore::RunInvokes() {
  if (invokes.empty()) return;
  uint64_t lastSeq = invokeSeq;
  // Fire what is due, earliest first; a repeating call that falls due several times fires each time.
  for (int guard = 0; guard < 100000; ++guard) {
    InvokeEntry* next = nullptr;
    for (auto& e : invokes) {
      if (e.cancelled || e.seq > lastSeq || e.dueNs > timeNs) continue;
      if (!next || e.dueNs < next->dueNs || (e.dueNs == next->dueNs && e.seq < next->seq)) next = &e;
    }
    if (!next) break;
    InvokeEntry& e = *next;
    if (IsGone(e.life) || e.target->IsDestroying()) {
      e.cancelled = true;
      continue;
    }
    Behaviour* target = e.target;
    std::string method = e.method;
    if (e.rateNs < 0) {
      e.cancelled = true;
    } else {
      ++e.k;
      e.dueNs = e.startNs + e.k * e.rateNs;
    }
    // The entry may move when the call adds more; nothing below touches it.
    if (!target->CallByName(method))
      Log::Warningf("Trying to Invoke method: {}.{} couldn't be called.", target->TypeName(), method);
  }
  invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                               [](const InvokeEntry& e) { return e.cancelled || IsGone(e.life); }),
                invokes.end());
}

// ---------------------------------------------------------------- scenes

SceneData* EngineCore::FindScene(int handle) const {
  if (handle == -1) return persistentScene.get();
  for (auto& s : scenes)
    if (s->handle == handle) return s.get();
  return nullptr;
}

void EngineCore::LoadFirstScene() {
  if (!firstLoadHooksRan) {
    firstLoadHooksRan = true;
    auto hooksCopy = beforeFirstLoadHooks;
    for (auto& h : hooksCopy) {
      try {
        h();
      } catch (const std::exception& e) { Log::Errorf("Exception in start-up hook: {}", e.what()); }
    }
  }
  if (buildList.empty()) {
    Log::Warning("The build list is empty: no scene to load");
    return;
  }
  SceneLoadEntryPoint::DefaultLoad(buildList[0].name, 0, LoadSceneParameters{}, true);
}

AsyncOperationPtr EngineCore::RequestLoad(const std::string& name, int index, LoadSceneParameters p,
                                          bool mustCompleteNextFrame) {
  int resolved = index;
  if (!name.empty()) {
    resolved = -1;
    for (size_t i = 0; i < buildList.size(); ++i)
      if (buildList[i].name == name) resolved = static_cast<int>(i);
  }
  if (resolved < 0 || resolved >= static_cast<int>(buildList.size())) {
    Log::Errorf("Scene '{}' ({}) couldn't be loaded because it is not in the build list", name, index);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = buildList[resolved].name;
  op->buildIndex = resolved;
  op->parameters = p;
  op->mustCompleteNextFrame = mustCompleteNextFrame;
  pendingLoads.push_back(op);
  return op;
}

void EngineCore::RunSceneLoading() {
  if (pendingLoads.empty()) return;
  std::vector<AsyncOperationPtr> batch = pendingLoads;
  bool asyncBlocked = false;
  for (auto& op : batch) {
    if (op->done) continue;
    if (op->mustCompleteNextFrame) {
      ActivateLoad(op);
      continue;
    }
    if (op->framesLoaded < loadingFrames) {
      ++op->framesLoaded;
      op->progressValue = op->framesLoaded >= loadingFrames ? 0.9f : 0.9f * op->framesLoaded / loadingFrames;
    }
    if (op->framesLoaded < loadingFrames) {
      asyncBlocked = true;
      continue;
    }
    op->progressValue = 0.9f;
    // Later asynchronous loads wait behind a held one, in request order.
    if (asyncBlocked || !op->allowActivation || stalledScenes.count(op->sceneName)) {
      asyncBlocked = true;
      continue;
    }
    ActivateLoad(op);
  }
  pendingLoads.erase(std::remove_if(pendingLoads.begin(), pendingLoads.end(), [](auto& op) { return op->done; }),
                     pendingLoads.end());
}

void EngineCore::UnloadScene(SceneData* s) {
  std::vector<GameObject*> roots = s->roots;
  for (GameObject* r : roots) DestroyObjectNow(r);
  s->loaded = false;
  Scene handle(s->handle);
  if (activeScene == s) activeScene = nullptr;
  for (auto it = scenes.begin(); it != scenes.end(); ++it) {
    if (it->get() == s) {
      std::unique_ptr<SceneData> keepAlive = std::move(*it);
      scenes.erase(it);
      try {
        SceneManager::sceneUnloaded.Raise(handle);
      } catch (const std::exception& e) { Log::Errorf("Exception in scene-unloaded handler: {}", e.what()); }
      break;
    }
  }
}

void EngineCore::ActivateLoad(const AsyncOperationPtr& op) {
  op->activating = true;
  Scene previous = activeScene ? Scene(activeScene->handle) : Scene();
  bool single = op->parameters.loadSceneMode == LoadSceneMode::Single;
  if (single) {
    std::vector<SceneData*> old;
    for (auto& s : scenes) old.push_back(s.get());
    for (SceneData* s : old) UnloadScene(s);
  }
  auto data = std::make_unique<SceneData>();
  data->handle = nextSceneHandle++;
  data->name = op->sceneName;
  data->buildIndex = op->buildIndex;
  data->building = true;
  SceneData* scene = data.get();
  scenes.push_back(std::move(data));
  SceneData* outerBuilding = buildingScene;
  buildingScene = scene;
  auto& entry = buildList[op->buildIndex];
  try {
    if (entry.build) entry.build();
  } catch (const std::exception& e) { Log::Errorf("Exception while building scene '{}': {}", scene->name, e.what()); }
  scene->building = false;
  // Awake and OnEnable in hierarchy order; what they create joins this scene.
  std::vector<GameObject*> roots = scene->roots;
  for (GameObject* r : roots)
    if (!r->gone) RefreshActive(r, true);
  buildingScene = outerBuilding;
  if (single || !activeScene) {
    activeScene = scene;
    Scene next(scene->handle);
    try {
      SceneManager::activeSceneChanged.Raise(previous, next);
    } catch (const std::exception& e) { Log::Errorf("Exception in active-scene handler: {}", e.what()); }
  }
  try {
    SceneManager::sceneLoaded.Raise(Scene(scene->handle), op->parameters.loadSceneMode);
  } catch (const std::exception& e) { Log::Errorf("Exception in scene-loaded handler: {}", e.what()); }
  op->progressValue = 1.f;
  op->done = true;
  try {
    op->completed.Raise(op.get());
  } catch (const std::exception& e) { Log::Errorf("Exception in load completion handler: {}", e.what()); }
}

// ---------------------------------------------------------------- quit

void EngineCore::Shutdown() {
  if (shutDown) return;
  shutDown = true;
  {
    std::vector<Behaviour*> list = behaviours;
    for (Behaviour* b : list) {
      if (!b || !b->awoken || b->listIndex == SIZE_MAX) continue;
      Guard("OnApplicationQuit", b, [&] { b->OnApplicationQuit(); });
    }
  }
  for (int round = 0; round < kMaxTeardownRounds; ++round) {
    bool any = false;
    std::vector<SceneData*> order;
    for (auto& s : scenes) order.push_back(s.get());
    order.push_back(persistentScene.get());
    for (SceneData* s : order) {
      std::vector<GameObject*> roots = s->roots;
      for (GameObject* r : roots) {
        if (r->gone) continue;
        any = true;
        DestroyObjectNow(r);
      }
    }
    if (!any) break;
  }
  // Whatever is left (templates, objects made after the last round) goes without hooks.
  std::vector<GameObject*> rest(allObjects.begin(), allObjects.end());
  for (GameObject* g : rest)
    for (auto& c : g->components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) ForgetBehaviour(b);
  for (GameObject* g : rest) delete g;
  allObjects.clear();
  frameWaits.clear();
  endOfFrameWaits.clear();
  invokes.clear();
  pendingLoads.clear();
  scenes.clear();
  persistentScene->roots.clear();
  activeScene = nullptr;
}

}  // namespace engine
