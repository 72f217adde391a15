// A lipstick on the character's lips, painting: one drag event's game logic (the item follows the
// finger, glitter, the sound check, the alpha step) together with the contact step that finds the
// lips among the salon's face zones, and the drag event alone.
#include <benchmark/benchmark.h>

#include "Prefabs/ItemTemplates.h"
#include "Prefabs/ManagerTemplates.h"
#include "Scenes/GameBuild.h"
#include "Scenes/SalonParts.h"
#include "Scenes/ScreenParts.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

namespace {

constexpr engine::Vector2 kEyes{540, 1250};

engine::TestWorld::Options GameWorld() {
  engine::TestWorld::Options options;
  options.app = GameBuild::AppFacts();
  return options;
}

// The character as the salon builds it, with its face and body zones, and one lipstick thumbnail.
struct PaintingScene {
  engine::TestWorld world{GameWorld()};
  ThumbnailItem* thumb = nullptr;
  engine::Transform* lipsZone = nullptr;
  engine::Image* lips = nullptr;
  engine::Vector2 finger;

  PaintingScene() {
    ManagerTemplates::Register();
    ItemTemplates::Register();
    world.StartWithScene("Bench", [&] {
      engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"));
      engine::GameObject* content = ScreenParts::CreateScreenRoot();
      GamePlayManager* salon = SalonParts::AddCharacter(content, {kEyes.x - 540, kEyes.y - 960});
      lipsZone = salon->character->transform()->Find("Lips");
      lips = lipsZone->gameObject()->GetComponent<engine::Image>();
      engine::GameObject* shelf = engine::ui::CreateUIObject("Shelf", content->transform());
      thumb = StripParts::AddThumbnail(shelf, "2", "Gameplay/Thumbs/lipstick_2",
                                       engine::Templates::Get(ItemTemplates::PathOf("Lipstick")), 0, 6);
    });
    world.StepSeconds(2.0);  // the character has walked into its chair
    const auto* box = engine::Templates::Get(ItemTemplates::PathOf("Lipstick"))->GetComponent<engine::BoxCollider2D>();
    const engine::Vector3 at = lipsZone->position();
    finger = engine::Vector2(at.x, at.y) - box->offset();
    engine::PointerEventData e;
    e.position = finger;
    thumb->OnBeginDrag(e);
    world.Step(3);  // the item's first frame and its contact with the lips
  }
};

// The finger rubs to and fro on the lips; the alpha is set back now and then so the stroke
// always paints.
template <bool withContacts>
void PaintingDragEvent(benchmark::State& state) {
  PaintingScene scene;
  engine::PointerEventData e;
  int i = 0;
  for (auto _ : state) {
    e.position = scene.finger + engine::Vector2(static_cast<float>(i % 8) - 4, 0);
    scene.thumb->OnDrag(e);
    if constexpr (withContacts) engine::Physics2D::Step();
    if (++i % 60 == 0) scene.lips->color.a = 0;
  }
  if (!ThumbnailItem::itemUser || !ThumbnailItem::itemUser->isInsideCol)
    state.SkipWithError("the lipstick is not on the lips");
}
BENCHMARK(PaintingDragEvent<true>)->Name("PaintingDragEvent/withContactStep");
BENCHMARK(PaintingDragEvent<false>)->Name("PaintingDragEvent/dragOnly");

}  // namespace

BENCHMARK_MAIN();
