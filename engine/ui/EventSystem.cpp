#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/EngineCore.h"
#include "engine/core/Input.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

std::unique_ptr<EventSystem>& Instance() {
  static std::unique_ptr<EventSystem> es;
  return es;
}
StaticReset resetEventSystem{[] { Instance().reset(); }};

// The point in one node's space and the node's rectangle, during one cast.
struct NodePose {
  Vector2 point;
  Rect rect;
};

// Scratch poses, lent to one cast at a time (a hit test that casts again gets its own).
std::vector<NodePose>& PosePool() {
  static std::vector<NodePose> pool;
  return pool;
}

// The parent-space point in the object's own space; false when its pose squashes the plane.
bool IntoLocal(const Transform& t, Vector2 p, Vector2& local) {
  const Quaternion q = t.localRotation();
  const Vector3 s = t.localScale();
  const Vector3 pos = t.localPosition();
  if (q.x == 0 && q.y == 0 && q.z == 0) {
    if (s.x == 1 && s.y == 1) {
      local = p - Vector2(pos);
      return true;
    }
    if (s.x == 0 || s.y == 0) return false;
    local = (p - Vector2(pos)) / Vector2(s);
    return true;
  }
  return Affine2D::Local(t).InverseApply(p, local);
}

// Appends one canvas's hits in drawing order. The canvas's flattened tree fixes what could be
// hit; poses, rectangles and per-frame flags are read here, each node's point carried down
// from its parent's (one small inverse per node), and subtrees outside a mask are skipped.
void CastCanvas(Vector2 point, Canvas* canvas, std::vector<RaycastResult>& hits) {
  const std::shared_ptr<const CanvasList::Flat> flat = CanvasList::Flattened(canvas);
  const auto& nodes = flat->nodes;
  if (nodes.empty()) return;
  Transform* t = canvas->transform();
  Vector2 p = point;
  if (t->parent() && !Affine2D::World(*t->parent()).InverseApply(point, p)) return;
  auto* prt = t->parent() ? dynamic_cast<RectTransform*>(t->parent()) : nullptr;

  std::vector<NodePose> poses;
  poses.swap(PosePool());
  poses.resize(nodes.size() + 1);
  poses[0] = {p, prt ? prt->rect() : Rect()};
  const size_t start = hits.size();
  const int count = static_cast<int>(nodes.size());
  for (int i = 0; i < count;) {
    const CanvasList::Node& n = nodes[static_cast<size_t>(i)];
    if (n.nested && n.nested->overrideSorting) {  // hit in its own turn
      i = n.end;
      continue;
    }
    const NodePose& up = poses[static_cast<size_t>(n.parent)];
    NodePose& me = poses[static_cast<size_t>(i) + 1];
    if (!IntoLocal(*n.transform, up.point, me.point)) {  // squashed: nothing of it can be hit
      i = n.end;
      continue;
    }
    me.rect = n.rect ? n.rect->RectIn(up.rect) : Rect();
    const Rect& r = me.rect;
    const Vector2 local = me.point;
    const bool inside = local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
    if (inside)
      for (int k = n.firstGraphic; k < n.graphicEnd; ++k) {
        Graphic* g = flat->graphics[static_cast<size_t>(k)];
        if (!g->raycastTarget || g->IsDestroying() || !g->HitLocal(local, r)) continue;
        // depth: the drawing position (the node's, counted from one); also names the node below.
        hits.push_back(RaycastResult{g->gameObject(), g, canvas, canvas->sortingOrder, i + 1, point});
      }
    i = n.mask && n.rect && !inside ? n.end : i + 1;  // nothing below a mask is hit outside it
  }
  poses.swap(PosePool());

  // Filters last, with the walk done: one may do anything, even cast again.
  Camera* camera = nullptr;
  auto kept = hits.begin() + static_cast<std::ptrdiff_t>(start);
  for (auto it = kept; it != hits.end(); ++it) {
    const CanvasList::Node& n = nodes[static_cast<size_t>(it->depth - 1)];
    bool valid = true;
    for (int k = n.firstFilter; valid && k < n.filterEnd; ++k) {
      // Overlay canvases have no event camera, as in the well-known engines.
      if (!camera && canvas->renderMode != RenderMode::ScreenSpaceOverlay) camera = Camera::main();
      valid = dynamic_cast<ICanvasRaycastFilter*>(flat->filters[static_cast<size_t>(k)])
                  ->IsRaycastLocationValid(point, camera);
    }
    if (valid) *kept++ = *it;
  }
  hits.erase(kept, hits.end());
}

}  // namespace

GameObject* BaseEventData::selectedObject() const { return EventSystem::current()->currentSelectedGameObject(); }

EventSystem* EventSystem::current() {
  if (!Instance()) Instance() = std::make_unique<EventSystem>();
  return Instance().get();
}

void EventSystem::Install(EngineCore& core) {
  core.AddPhaseHook(FramePhase::Input, [] { current()->Process(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> out;
  std::vector<Canvas*> canvases = CanvasList::Sorted();
  // Topmost first: the last canvas drawn first, and within it the last graphic drawn first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    (*it)->UpdateRootLayout();
    const size_t start = out.size();
    CastCanvas(screenPoint, *it, out);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
  }
  return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results = RaycastAll(eventData.position);
}

bool EventSystem::IsPointerOverGameObject() const {
  Vector3 p = Input::mousePosition();
  return !RaycastAll(Vector2(p.x, p.y)).empty();
}

GameObject* EventSystem::currentSelectedGameObject() const {
  GameObject* g = selected.get();
  return g && !g->IsDestroying() ? g : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selecting) {
    Log::Warning("SetSelectedGameObject called while already selecting an object");
    return;
  }
  if (go == currentSelectedGameObject()) return;
  selecting = true;
  BaseEventData e;
  GameObject* old = currentSelectedGameObject();
  ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
  selected = go;
  ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
  selecting = false;
}

GameObject* EventSystem::PressTargetFrom(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->ParentObject())
    if (ExecuteEvents::HasHandler<IPointerDownHandler>(g) || ExecuteEvents::HasHandler<IPointerUpHandler>(g) ||
        ExecuteEvents::HasHandler<IPointerClickHandler>(g))
      return g;
  return nullptr;
}

void EventSystem::Process() {
  // A screen resized since the last frame re-lays the root canvases before anything reads them.
  for (Canvas* c : Canvas::All())
    if (c->gameObject() && c->gameObject()->activeInHierarchy() && c->enabled()) c->UpdateRootLayout();
  const auto& samples = Input::FrameSamples();
  bool pressOrRelease = false;
  for (const PointerSample& s : samples) {
    switch (s.kind) {
      case PointerSample::Kind::Down:
        if (pressed) Release(s.position);  // a lost release: end the old press first
        Press(s.position);
        pressOrRelease = true;
        break;
      case PointerSample::Kind::Move:
        if (pressed) {
          pendingMove = s.position;  // moves of one frame add up to one drag
          hasPendingMove = true;
        } else {
          data.position = s.position;
        }
        break;
      case PointerSample::Kind::Up:
        if (pressed) {
          if (hasPendingMove) MoveTo(pendingMove, false);
          hasPendingMove = false;
          Release(s.position);
        }
        pressOrRelease = true;
        break;
    }
  }
  if (pressed && hasPendingMove && !pressOrRelease) MoveTo(pendingMove, true);
  hasPendingMove = false;
  for (KeyCode k : Input::FrameKeys())
    if (k == KeyCode::Escape) {
      BaseEventData e;
      ExecuteEvents::Execute<ICancelHandler>(currentSelectedGameObject(), [&](ICancelHandler& h) { h.OnCancel(e); });
    }
}

void EventSystem::Press(Vector2 position) {
  data = PointerEventData{};
  data.pointerId = -1;
  data.position = data.pressPosition = position;
  data.eligibleForClick = true;
  data.clickTime = Time::unscaledTime();
  std::vector<RaycastResult> hits = RaycastAll(position);
  if (!hits.empty()) data.pointerCurrentRaycast = data.pointerPressRaycast = hits.front();
  GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
  pressed = true;

  // Selection: the nearest selectable from the hit upward; a press on nothing clears it.
  GameObject* selectable = nullptr;
  for (GameObject* g = hit; g && !selectable; g = g->ParentObject())
    if (auto* s = g->GetComponent<Selectable>(); s && ExecuteEvents::ShouldSend(s) && s->IsInteractable())
      selectable = g;
  SetSelectedGameObject(selectable);

  GameObject* target = PressTargetFrom(hit);
  data.rawPointerPress = hit;
  data.pointerPress = target;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  ExecuteEvents::Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (GameObject* drag = data.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::MoveTo(Vector2 position, bool allowBegin) {
  if (position == data.position) return;
  const Vector2 last = data.position;
  data.position = position;
  GameObject* drag = data.pointerDrag.get();
  if (!drag || drag->IsDestroying()) {
    data.delta = position - last;
    return;
  }
  if (!data.dragging) {
    if (!allowBegin) {
      data.delta = position - last;
      return;
    }
    const Vector2 fromPress = position - data.pressPosition;
    if (data.useDragThreshold && glm::length(fromPress) < static_cast<float>(pixelDragThreshold)) {
      data.delta = position - last;
      return;
    }
    data.delta = fromPress;
    data.dragging = true;
    data.eligibleForClick = false;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // The press target that does not drag lets go of the press.
    GameObject* press = data.pointerPress.get();
    if (press && press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
    }
    return;  // the begin comes alone in its frame
  }
  data.delta = position - last;
  ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Vector2 position) {
  data.delta = position - data.position;
  data.position = position;
  std::vector<RaycastResult> hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
  GameObject* press = data.pointerPress.get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (press && data.eligibleForClick && !data.dragging && PressTargetFrom(hit) == press) {
    data.clickCount = 1;
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging)
    if (GameObject* drag = data.pointerDrag.get())
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.lastPress = press;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
  pressed = false;
}

}  // namespace engine
