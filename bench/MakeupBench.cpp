// A lipstick on the character's lips, painting: one drag event's game logic (the item follows the
// finger, glitter, the sound check, the alpha step) together with the contact step that finds the
// lips among the salon's face zones, and the drag event alone.
#include <benchmark/benchmark.h>

#include <string>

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

// The character with the salon's face and body zones, and one lipstick thumbnail.
struct PaintingScene {
  engine::TestWorld world{GameWorld()};
  ThumbnailItem* thumb = nullptr;
  engine::Image* lips = nullptr;
  engine::Vector2 finger;

  PaintingScene() {
    ManagerTemplates::Register();
    ItemTemplates::Register();
    world.StartWithScene("Bench", [&] {
      engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"));
      engine::GameObject* content = ScreenParts::CreateScreenRoot();
      GamePlayManager* salon = SalonParts::AddCharacter(content, {kEyes.x - 540, kEyes.y - 960});
      const struct {
        const char* tag;
        engine::Vector2 at, size;
      } zones[] = {
          {"DropArea", {0, -150}, {700, 1200}}, {"Hair", {0, 0}, {640, 720}},       {"Eyes", {0, 0}, {300, 90}},
          {"EyeShadow", {0, 45}, {340, 90}},    {"Eyelashes", {0, 30}, {340, 80}},  {"Cheek", {-156, -84}, {110, 110}},
          {"Cheek", {156, -84}, {110, 110}},    {"Lips", {0, -120}, {160, 90}},     {"Earings", {0, -100}, {560, 130}},
          {"Neckless", {0, -290}, {200, 120}},  {"DressTop", {0, -480}, {400, 300}}};
      for (const auto& z : zones) {
        engine::GameObject* go = engine::ui::CreateUIObject(z.tag, salon->character->transform());
        go->tag = z.tag;
        ScreenParts::Rect(go)->SetAnchoredPosition(z.at);
        ScreenParts::Rect(go)->SetSizeDelta(z.size);
        auto* image = go->AddComponent<engine::Image>();
        if (std::string(z.tag) == "Lips") lips = image;
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(z.size);
        box->SetIsTrigger(true);
      }
      engine::GameObject* shelf = engine::ui::CreateUIObject("Shelf", content->transform());
      thumb = StripParts::AddThumbnail(shelf, "2", "Gameplay/Thumbs/lipstick_2",
                                       engine::Templates::Get(ItemTemplates::PathOf("Lipstick")), 0, 6);
    });
    world.Step();
    const auto* box = engine::Templates::Get(ItemTemplates::PathOf("Lipstick"))->GetComponent<engine::BoxCollider2D>();
    finger = kEyes + engine::Vector2(0, -120) - box->offset();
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
