// The salon's worst frame, headless at 1080x1920, in the salon as the game builds it: one whole
// engine frame of game logic with the dryer held over 200 strands, then with the soap held over
// them with eleven bubbles on each, and that frame's drawing against a bare SDL program drawing
// the same images (BareFrame.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BareFrame.h"
#include "Scenes/GameBuild.h"
#include "Scenes/SalonParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Gameplay/HairCharacter.h"
#include "Scripts/Gameplay/ToggleItemKind.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/device/Preferences.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiRenderer.h"

namespace {
using namespace engine;
using bench::Alternate;
using bench::BareFrame;

constexpr size_t kStrands = 200;
constexpr int kCharacter = 3;
const Vector2 kEyes{540, 1250};

// The salon's worst frame of game logic, in the salon as the game builds it (character 3, its
// strands repeated up to 200, 40 trigger colliders in all): the dryer held over the hair (every
// strand turns, its air follows the finger), then the soap held with eleven bubbles on every
// strand, the dryer's air still blowing. Each iteration is one whole engine frame.
struct WorstSalon {
  std::unique_ptr<TestWorld> world;
  GamePlayManager* manager = nullptr;
  Vector2 finger;

  WorstSalon() {
    Log::SetTerminalEnabled(false);
    TestWorld::Options options;
    options.app = GameBuild::AppFacts();
    world = std::make_unique<TestWorld>(options);
    GameBuild::RegisterStartupHooks();
    Preferences::SetInt("character index", kCharacter);
    world->StartWithScene("Salon", [] { SalonParts::BuildSalon(); });
    manager = GamePlayManager::instance.get();
    world->StepSeconds(2.0);
    std::vector<HairCharacter> records = manager->hairCharacterDatas;
    for (size_t i = 0; manager->allHairs.size() < kStrands && !records.empty(); ++i) {
      const HairCharacter& r = records[i % records.size()];
      GameObject* copy = Instantiate(manager->hairTemplate.get(),
                                     r.isFront ? manager->hairsFront.get() : manager->hairsBack.get(), false);
      manager->allHairs.emplace_back(copy->GetComponent<Hair>());
      manager->allHairs.back()->LayOut(r);
    }
    int colliders = static_cast<int>(manager->character->GetComponentsInChildren<Collider2D>(true).size());
    for (; colliders < 40; ++colliders) {
      GameObject* zone = GameObject::Create("Zone" + std::to_string(colliders));
      zone->transform()->SetPosition({100.0f + 20 * colliders, 900, 0});
      zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    }
    world->StepSeconds(0.5);
    finger = kEyes + Vector2(0, 180);
    world->Press(finger);
    world->Step();
  }
  void Frame(int i) {
    world->Move(finger + Vector2((i % 2) ? 6.0f : -6.0f, 0));
    world->Step();
  }
};

WorstSalon& Worst() {
  static WorstSalon* salon = new WorstSalon();
  return *salon;
}

void SalonFrameDryerHeldOver200Strands(benchmark::State& state) {
  WorstSalon& s = Worst();
  s.manager->ToggleItemSwitchToOn(ToggleItemKind::HairDrayer);
  int i = 0;
  for (auto _ : state) s.Frame(i++);
  state.counters["strands"] = static_cast<double>(s.manager->allHairs.size());
}
BENCHMARK(SalonFrameDryerHeldOver200Strands)->Unit(benchmark::kMicrosecond);

void SalonFrameSoapHeldWithElevenBubblesEach(benchmark::State& state) {
  WorstSalon& s = Worst();
  // The dryer's air goes on blowing while the soap works.
  if (!s.manager->hairDrayerParticlesClone) {
    s.manager->ToggleItemSwitchToOn(ToggleItemKind::HairDrayer);
    s.Frame(0);
  }
  GameObject* air = Instantiate(s.manager->hairDrayerParticles.get(), s.manager->screen.get(), false);
  air->transform()->SetPosition({s.finger.x, s.finger.y, 0});
  s.manager->ToggleItemSwitchToOn(ToggleItemKind::Soap);
  // Eleven soap steps on every strand with the finger beside the head, where the back strands
  // take bubbles too: each strand with length then carries its most bubbles.
  s.world->Move(s.finger + Vector2(420, 0));
  s.world->Step();
  for (const auto& h : s.manager->allHairs)
    for (int k = 0; k < 11; ++k) h->Soap();
  s.world->Move(s.finger);
  s.world->Step();
  int i = 0;
  for (auto _ : state) s.Frame(i++);
  int bubbles = 0;
  for (const auto& h : s.manager->allHairs) bubbles += static_cast<int>(h->bubbleClones.size());
  state.counters["bubbles"] = bubbles;
}
BENCHMARK(SalonFrameSoapHeldWithElevenBubblesEach)->Unit(benchmark::kMicrosecond);

// That frame drawn: the salon, its strip, 200 strands with their bubbles and the particles,
// against a bare SDL program drawing the same images.
void DrawSalonWorstFrame(benchmark::State& state) {
  Worst();
  UiRenderer::RenderFrame();  // warms the text cache and the textures
  Alternate(state, BareFrame::Record());
}
BENCHMARK(DrawSalonWorstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
