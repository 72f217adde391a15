// Ray casts read each canvas's flattened tree, kept between casts: a warm cast followed by a
// change must see the change, whether it moves the hierarchy version (order, activation,
// components, parents) or not (raycastTarget, poses, overrideSorting, a pending destroy, the
// picture's alpha).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Rt;

// Refuses every point, which takes the graphic on the same object out of a cast without changing
// its rectangle or its flags.
class Veto : public Behaviour, public ICanvasRaycastFilter {
  ENGINE_COMPONENT(Veto, Behaviour)
 public:
  bool IsRaycastLocationValid(Vector2, Camera*) override { return false; }
};

// Root canvas: Back, then Panel (a nested canvas off the centre) holding A then B, both over
// the centre; Panel's own rectangle does not cover the centre.
struct Scene {
  Canvas* root = nullptr;
  Canvas* nested = nullptr;
  GameObject* panel = nullptr;
  Image* back = nullptr;
  Image* a = nullptr;
  Image* b = nullptr;

  void Build() {
    root = MakeCanvas("Root", 0);
    back = MakeImage("Back", root->transform(), {0, 0}, {400, 400});
    panel = ui::CreateUIObject("Panel", root->transform());
    Rt(panel->transform())->SetSizeDelta({50, 50});
    Rt(panel->transform())->SetAnchoredPosition({300, 0});
    nested = panel->AddComponent<Canvas>();
    // Has no effect while overrideSorting is off. Setting it here lets a test put the nested
    // canvas below the root, which has order 0, by turning on that one flag.
    nested->sortingOrder = -1;
    // The offset of -300 undoes Panel's 300, so A and B lie over the centre of the screen while
    // Panel itself covers 275 to 325 to the right of it.
    a = MakeImage("A", panel->transform(), {-300, 0}, {100, 100});
    b = MakeImage("B", panel->transform(), {-300, 0}, {100, 100});
  }
};

// Keeps the order of the cast, topmost first, so comparing the lists checks the sorting as well as
// which objects were hit.
std::vector<std::string> HitNames(Vector2 p) {
  std::vector<std::string> names;
  for (const RaycastResult& r : EventSystem::RaycastAll(p)) names.push_back(r.gameObject->name);
  return names;
}

// Each of the 16 texels has alpha 0, below the threshold of 0.5 that the case sets on B, so the
// picture lets the point through although the rectangle covers it.
std::shared_ptr<Sprite> ClearSprite() {
  auto tex = std::make_shared<Texture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color(1, 1, 1, 0));
  return Sprite::Create(tex);
}

TEST(RaycastCacheTest, AWarmCastSeesEveryLaterChange) {
  const Vector2 center{540, 960};
  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
    std::vector<std::string> hits;
  };
  // Each change is applied to a fresh scene whose hits are B, A, Back. Moving Panel up by 600
  // carries A and B off the centre, since neither is moved itself. A added Mask rejects the centre
  // because that lies outside Panel's rectangle. Re-parenting passes true to keep the world pose,
  // so the graphic stays over the centre and just its canvas order changes: 3 is above the root's
  // 0, -2 below it.
  const Case cases[] = {
      {"nothing", [](Scene&) {}, {"B", "A", "Back"}},
      {"A re-ordered last", [](Scene& s) { s.a->transform()->SetAsLastSibling(); }, {"A", "B", "Back"}},
      {"Back re-ordered last", [](Scene& s) { s.back->transform()->SetAsLastSibling(); }, {"Back", "B", "A"}},
      {"B deactivated", [](Scene& s) { s.b->gameObject()->SetActive(false); }, {"A", "Back"}},
      {"panel deactivated", [](Scene& s) { s.panel->SetActive(false); }, {"Back"}},
      {"B not a raycast target", [](Scene& s) { s.b->raycastTarget = false; }, {"A", "Back"}},
      {"B's graphic disabled", [](Scene& s) { s.b->SetEnabled(false); }, {"A", "Back"}},
      {"B destroyed, still pending", [](Scene& s) { Destroy(s.b->gameObject()); }, {"A", "Back"}},
      {"B clear under the point",
       [](Scene& s) {
         s.b->sprite = ClearSprite();
         s.b->alphaHitTestMinimumThreshold = 0.5f;
       },
       {"A", "Back"}},
      {"B vetoed by a filter", [](Scene& s) { s.b->gameObject()->AddComponent<Veto>(); }, {"A", "Back"}},
      {"B moved off",
       [](Scene& s) {
         Rt(s.b)->SetAnchoredPosition({-300, 400});
       },
       {"A", "Back"}},
      {"panel moved: its children follow",
       [](Scene& s) {
         Rt(s.panel->transform())->SetAnchoredPosition({300, 600});
       },
       {"Back"}},
      {"panel scaled to nothing",
       [](Scene& s) {
         s.panel->transform()->SetLocalScale({0, 0, 1});
       },
       {"Back"}},
      {"a graphic added under the panel",
       [](Scene& s) {
         MakeImage("C", s.panel->transform(), {-300, 0}, {10, 10});
       },
       {"C", "B", "A", "Back"}},
      {"the panel masks, the point outside it", [](Scene& s) { s.panel->AddComponent<Mask>(); }, {"Back"}},
      {"the panel sorts on its own, below the root",
       [](Scene& s) { s.nested->overrideSorting = true; },
       {"Back", "B", "A"}},
      {"A re-parented to a canvas above",
       [](Scene& s) { Rt(s.a)->SetParent(MakeCanvas("Top", 3)->transform(), true); },
       {"A", "B", "Back"}},
      {"B re-parented to a canvas below",
       [](Scene& s) { Rt(s.b)->SetParent(MakeCanvas("Under", -2)->transform(), true); },
       {"A", "Back", "B"}},
  };
  for (const Case& c : cases) {
    // A new world each time: the cache must not outlive one either.
    TestWorld world;
    Scene scene;
    world.StartWithScene("Main", [&] { scene.Build(); });
    // This cast does more than check the scene: it fills the cache. Without it the cast after the
    // change would build the tree anew and could not show a stale one.
    ASSERT_EQ(HitNames(center), (std::vector<std::string>{"B", "A", "Back"})) << c.change << " (warm-up)";
    c.apply(scene);
    // No step lies between the change and this cast, so the change must be seen within the same
    // frame.
    EXPECT_EQ(HitNames(center), c.hits) << c.change;
    world.Step();
    // The same answer is wanted after a frame has run, when a pending destroy has been carried out
    // as well.
    EXPECT_EQ(HitNames(center), c.hits) << c.change << ", a frame later";
  }
}

TEST(RaycastCacheTest, ChangesUndoneAreFollowedBackAndDepthFollowsDrawingOrder) {
  TestWorld world;
  Scene s;
  world.StartWithScene("Main", [&] { s.Build(); });
  const Vector2 center{540, 960};
  const std::vector<std::string> all{"B", "A", "Back"};
  s.b->raycastTarget = false;
  s.a->gameObject()->SetActive(false);
  s.nested->overrideSorting = true;
  // This cast runs in the changed state, so the cache now holds a tree made or checked while A was
  // inactive. The three undo steps must then be noticed in their turn.
  EXPECT_EQ(HitNames(center), (std::vector<std::string>{"Back"}));
  s.b->raycastTarget = true;
  s.a->gameObject()->SetActive(true);
  s.nested->overrideSorting = false;
  auto hits = EventSystem::RaycastAll(center);
  ASSERT_EQ(hits.size(), 3u);
  // The size was asserted to be 3 before this loop, so indexing both lists is in range.
  for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].gameObject->name, all[i]);
  // Topmost first: drawing positions fall.
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_GT(hits[1].depth, hits[2].depth);
  // B sits in the nested canvas, but with overrideSorting off again that canvas sorts as part of
  // the root, and the hit names the root.
  EXPECT_EQ(hits[0].canvas, s.root);
}

}  // namespace
}  // namespace engine
