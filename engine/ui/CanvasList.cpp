/*
 * Keeps one shared cache of the live canvases and of the trees flattened so far, and drops both
 * when the core or its hierarchy version differs from the one they were built for. Sorted() and
 * Flattened() go through Fresh() first, then build what the cache lacks. Sort order and override
 * flags can change within one version, so they are read again on each call. Trees are handed out
 * as shared pointers, so a reader keeps its snapshot after the cache has let go of it.
 */
#include "engine/ui/CanvasList.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

// Being a root is stored with the canvas; overrideSorting is not, so that Sorted() sees its
// present value.
struct Candidate {
  Canvas* canvas;
  bool root;
};

// Everything here is valid for one hierarchy version of one core.
struct Cache {
  const EngineCore* core = nullptr;
  uint64_t version = 0;
  bool candidatesKnown = false;
  std::vector<Candidate> candidates;  // live, enabled canvases in creation order
  std::vector<std::pair<const Canvas*, std::shared_ptr<CanvasList::Flat>>> flats;
  // Out-of-date flats kept for their storage: a rebuild then fills memory already mapped.
  std::vector<std::shared_ptr<CanvasList::Flat>> spare;

  void Clear() {
    core = nullptr;
    version = 0;
    candidatesKnown = false;
    candidates.clear();
    // Up to eight old trees are set aside for reuse. The rest lose the cache's reference at
    // flats.clear() and live on only while a caller holds them.
    for (auto& f : flats)
      if (spare.size() < 8) spare.push_back(std::move(f.second));
    flats.clear();
  }

  std::shared_ptr<CanvasList::Flat> Blank() {
    // A spare that a caller still holds is passed over, because refilling it would change the
    // snapshot under its reader.
    for (auto& f : spare)
      if (f.use_count() == 1) {  // nobody holds it any longer
        std::shared_ptr<CanvasList::Flat> out = std::move(f);
        // The last spare fills the gap. The pop invalidates the loop's range, so the function has
        // to return without another step.
        f = std::move(spare.back());
        spare.pop_back();
        out->nodes.clear();
        out->graphics.clear();
        out->filters.clear();
        return out;
      }
    return std::make_shared<CanvasList::Flat>();
  }

  // Clear() moves trees into spare, so spare must be emptied after it, not before.
  void Forget() {
    Clear();
    spare.clear();
  }
};

Cache& TheCache() {
  static Cache c;
  return c;
}
StaticReset resetCanvasCache{[] { TheCache().Forget(); }};

// The cache, emptied first when the hierarchy moved on. Without a core nothing is kept.
Cache& Fresh() {
  Cache& c = TheCache();
  const EngineCore* core = EngineCore::Current();
  if (!core || core != c.core || core->HierarchyVersion() != c.version) {
    c.Clear();
    c.core = core;
    c.version = core ? core->HierarchyVersion() : 0;
  }
  return c;
}

class Flattener {
 public:
  explicit Flattener(CanvasList::Flat& f) : flat(f) {}

  // Appends the object's node and its subtree's; false (nothing appended) when no graphic of
  // the subtree could be hit.
  bool Add(GameObject* go, int parent, bool root) {
    if (!go->activeInHierarchy()) return false;
    // Kept as an index because the recursion below grows the vector, which would invalidate a
    // reference to the node.
    const int index = static_cast<int>(flat.nodes.size());
    CanvasList::Node n{};
    n.transform = go->transform();
    n.parent = parent;
    n.firstGraphic = static_cast<int>(flat.graphics.size());
    n.firstFilter = static_cast<int>(flat.filters.size());
    for (const auto& owned : go->Components()) {
      Component* c = owned.get();
      const unsigned kind = UiTypes::Of(c);
      if (!kind) continue;
      // Graphics, masks and canvases are behaviours; only a bare filter needs asking (a cast
      // per component would cost more than the rest of the flattening).
      bool live = true;
      if (kind & (UiTypes::Graphic | UiTypes::Mask | UiTypes::Canvas))
        live = static_cast<Behaviour*>(c)->enabled();
      else if (kind & UiTypes::Filter)
        if (auto* b = dynamic_cast<Behaviour*>(c)) live = b->enabled();
      if ((kind & UiTypes::RectTransform) && c == n.transform) n.rect = static_cast<RectTransform*>(c);
      // The first enabled canvas is taken whether or not it overrides sorting. Its subtree stays
      // in the arrays, so the flag can flip without a rebuild and a reader just jumps to the
      // node's end.
      if ((kind & UiTypes::Canvas) && !root && live && !n.nested) n.nested = static_cast<Canvas*>(c);
      if ((kind & UiTypes::Mask) && live) n.mask = true;
      if ((kind & UiTypes::Graphic) && live) flat.graphics.push_back(static_cast<Graphic*>(c));
      if ((kind & UiTypes::Filter) && live) flat.filters.push_back(c);
    }
    n.graphicEnd = static_cast<int>(flat.graphics.size());
    n.filterEnd = static_cast<int>(flat.filters.size());
    flat.nodes.push_back(n);
    bool kept = n.graphicEnd > n.firstGraphic;
    // Add stands left of the || so that later children are still visited once one has been kept.
    for (Transform* child : n.transform->Children()) kept = Add(child->gameObject(), index + 1, false) || kept;
    // Nodes and filters are cut back to where this object began. The graphics need no cut, since a
    // subtree is dropped only when it added none.
    if (!kept) {
      flat.nodes.resize(static_cast<size_t>(index));
      flat.filters.resize(static_cast<size_t>(n.firstFilter));
      return false;
    }
    // A node at index 2 with three kept descendants gets end 6.
    flat.nodes[static_cast<size_t>(index)].end = static_cast<int>(flat.nodes.size());
    return true;
  }

 private:
  CanvasList::Flat& flat;
};

}  // namespace

std::vector<Canvas*> CanvasList::Sorted() {
  Cache& cache = Fresh();
  if (!cache.candidatesKnown) {
    for (Canvas* c : Canvas::All())
      if (c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy())
        cache.candidates.push_back({c, c->isRootCanvas()});
    // Without a core no version would reveal a change, so the list is not marked as known and is
    // emptied again below.
    cache.candidatesKnown = cache.core != nullptr;
  }
  std::vector<Canvas*> out;
  out.reserve(cache.candidates.size());
  for (const Candidate& c : cache.candidates)
    if (c.root || c.canvas->overrideSorting) out.push_back(c.canvas);
  if (!cache.candidatesKnown) cache.candidates.clear();
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// Reads the components directly instead of the cache, so a changed flag shows at once.
Canvas* CanvasList::OwnSortingCanvas(const GameObject* go) {
  for (auto& c : go->Components())
    if (UiTypes::Of(c.get()) & UiTypes::Canvas)
      if (auto* canvas = static_cast<Canvas*>(c.get()); canvas->enabled() && canvas->overrideSorting) return canvas;
  return nullptr;
}

std::shared_ptr<const CanvasList::Flat> CanvasList::Flattened(Canvas* canvas) {
  Cache& cache = Fresh();
  for (const auto& [c, flat] : cache.flats)
    if (c == canvas) return flat;
  std::shared_ptr<Flat> flat = cache.Blank();
  // An inactive object, or a tree without enabled graphics, leaves the arrays empty, and with a
  // core that empty result is cached too.
  if (GameObject* go = canvas->gameObject()) Flattener(*flat).Add(go, 0, true);
  if (cache.core) cache.flats.emplace_back(canvas, flat);
  return flat;
}

}  // namespace engine
