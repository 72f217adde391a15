// Particle systems drawn by the UI, read back from the headless frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Rt;

constexpr std::int64_t kStep = 15'625'000;  // 1/64 s
constexpr int kCx = 540, kCy = 960;         // the canvas's centre in screen pixels

// Still, single-spot particles: every one sits exactly where the emitter is (or moves straight up).
ParticleSystem* MakeSparks(const std::string& name, Transform* parent, Vector2 at, float size, Color color) {
  GameObject* go = ui::CreateUIObject(name, parent);
  Rt(go->transform())->SetAnchoredPosition(at);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = 2;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, 3}};
  ps->startLifetime = 0.5f;
  ps->startSpeed = 0;
  ps->startSize = size;
  ps->startColor = Gradient::Solid(color);
  ps->shape.radius = 0;
  ps->shape.angle = 0;
  return ps;
}

bool Near(Color a, Color b) { return a.Approximately(b, 3.f / 255); }

::testing::AssertionResult PixelIs(const Texture& frame, int x, int y, Color want) {
  const Color got = frame.GetPixel(x, y);
  if (Near(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << x << "," << y << ": " << got.ToString() << ", want "
                                       << want.ToString();
}

std::shared_ptr<Texture> Frame() {
  auto f = ui::LastFramePixels();
  EXPECT_TRUE(f);
  return f ? f : std::make_shared<Texture>(1, 1);
}

TEST(ParticleDraw, ABurstIsDrawnWhereItsParticlesAreAndGoneOnceTheyDie) {
  TestWorld world{TestWorld::Options{.stepNs = kStep}};
  ParticleSystem* ps = nullptr;
  world.StartWithScene("Main", [&] {
    ps = MakeSparks("Sparks", MakeCanvas("Canvas")->transform(), {0, 0}, 30, Color::Red());
    ps->startSpeed = 200;  // straight up: the shape has no spread
  });
  ASSERT_TRUE(Near(Frame()->GetPixel(kCx, kCy), Color::Black())) << "nothing before Play";
  ps->Play();
  world.Step();
  ASSERT_EQ(ps->particleCount(), 3);
  EXPECT_TRUE(PixelIs(*Frame(), kCx, kCy, Color::Red())) << "emitted at the emitter, not moved yet";

  world.Step(16);  // 0.25 s: 50 px up
  auto moved = Frame();
  EXPECT_TRUE(PixelIs(*moved, kCx, kCy + 50, Color::Red()));
  EXPECT_TRUE(PixelIs(*moved, kCx, kCy, Color::Black())) << "the old spot is clear";
  EXPECT_TRUE(PixelIs(*moved, kCx + 30, kCy + 50, Color::Black())) << "no bigger than its size";

  world.Step(17);  // past the 0.5 s lifetime
  EXPECT_EQ(ps->particleCount(), 0);
  auto after = Frame();
  EXPECT_TRUE(PixelIs(*after, kCx, kCy + 100, Color::Black()));
  EXPECT_TRUE(PixelIs(*after, kCx, kCy + 106, Color::Black()));
}

// A particle 40 px across at the centre, looked at in its middle, at its corner, and left and
// right of the middle (where a two-colour sprite shows its halves).
TEST(ParticleDraw, EachParticleIsItsSpriteOrARoundOrSquareDot) {
  // Not tinier: the headless device shows a 4 × 2 texture as its left half only.
  auto halves = std::make_shared<Texture>(32, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) halves->SetPixel(x, y, x < 16 ? Color::Green() : Color::Blue());
  struct Case {
    const char* name;
    ParticleSystemRenderer::Dot dot;
    std::shared_ptr<Sprite> sprite;
    Color tint;
    Color middle, corner, left, right;
  };
  const Color red = Color::Red(), black = Color::Black();
  const Case cases[] = {
      {"square", ParticleSystemRenderer::Dot::Square, nullptr, red, red, red, red, red},
      {"round", ParticleSystemRenderer::Dot::Round, nullptr, red, red, black, red, red},
      // A 2:1 sprite keeps its shape: 40 wide, 20 high, so the corner (17 px up) is outside.
      {"sprite", ParticleSystemRenderer::Dot::Round, Sprite::Create(halves), Color::White(), Color::Blue(), black,
       Color::Green(), Color::Blue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world{TestWorld::Options{.stepNs = kStep}};
    ParticleSystem* ps = nullptr;
    world.StartWithScene("Main", [&] {
      ps = MakeSparks("Sparks", MakeCanvas("Canvas")->transform(), {0, 0}, 40, c.tint);
    });
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    ASSERT_TRUE(renderer);
    renderer->dot = c.dot;
    renderer->sprite = c.sprite;
    ps->Play();
    world.Step();
    auto f = Frame();
    EXPECT_TRUE(PixelIs(*f, kCx + 3, kCy, c.middle)) << "middle";
    EXPECT_TRUE(PixelIs(*f, kCx + 17, kCy + 17, c.corner)) << "corner";
    EXPECT_TRUE(PixelIs(*f, kCx - 12, kCy, c.left)) << "left";
    EXPECT_TRUE(PixelIs(*f, kCx + 12, kCy, c.right)) << "right";
  }
}

// Back (blue, big) < Clip (mask 100 × 100, graphic hidden) > Sparks (one 200 px square) < Front
// (green, right of centre): the particles cover Back, Front covers them, the mask trims them.
TEST(ParticleDraw, ParticlesTakeTheirPlaceInTheHierarchyAndAreClippedByMasks) {
  TestWorld world{TestWorld::Options{.stepNs = kStep}};
  ParticleSystem* ps = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas->transform(), {0, 0}, {400, 400}, Color::Blue());
    Image* clip = MakeImage("Clip", canvas->transform(), {0, 0}, {100, 100}, Color::White());
    clip->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    ps = MakeSparks("Sparks", clip->transform(), {0, 0}, 200, Color::Red());
    ps->GetComponent<ParticleSystemRenderer>()->dot = ParticleSystemRenderer::Dot::Square;
    MakeImage("Front", canvas->transform(), {60, 0}, {100, 100}, Color::Green());
  });
  ps->Play();
  world.Step();
  auto f = Frame();
  EXPECT_TRUE(PixelIs(*f, kCx - 30, kCy + 30, Color::Red())) << "over the earlier sibling";
  EXPECT_TRUE(PixelIs(*f, kCx + 30, kCy, Color::Green())) << "under the later sibling";
  EXPECT_TRUE(PixelIs(*f, kCx - 80, kCy, Color::Blue())) << "outside the mask: clipped";
  EXPECT_TRUE(PixelIs(*f, kCx, kCy + 80, Color::Blue())) << "outside the mask: clipped";
}

TEST(ParticleDraw, UiObjectsGetOneRendererAndCopiesKeepOne) {
  TestWorld world{TestWorld::Options{.stepNs = kStep}};
  ParticleSystem* ui = nullptr;
  ParticleSystem* plain = nullptr;
  GameObject* copy = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* canvas = MakeCanvas("Canvas");
    ui = MakeSparks("Sparks", canvas->transform(), {-200, 0}, 30, Color::Red());
    copy = Instantiate(ui->gameObject(), canvas->transform(), false);
    Rt(copy->transform())->SetAnchoredPosition({200, 0});
    plain = GameObject::Create("World")->AddComponent<ParticleSystem>();
  });
  EXPECT_EQ(ui->gameObject()->GetComponents<ParticleSystemRenderer>().size(), 1u);
  EXPECT_EQ(copy->GetComponents<ParticleSystemRenderer>().size(), 1u);
  EXPECT_EQ(plain->GetComponent<ParticleSystemRenderer>(), nullptr);
  EXPECT_EQ(dynamic_cast<RectTransform*>(plain->transform()), nullptr) << "a plain object keeps its transform";

  // Each renderer draws its own system's particles only.
  copy->GetComponent<ParticleSystem>()->Play();
  world.Step();
  auto f = Frame();
  EXPECT_TRUE(PixelIs(*f, kCx + 200, kCy, Color::Red()));
  EXPECT_TRUE(PixelIs(*f, kCx - 200, kCy, Color::Black()));

  // A copy of a UI system whose renderer is gone gets its own at Awake (not while being copied).
  Destroy(ui->GetComponent<ParticleSystemRenderer>());
  world.Step();
  ASSERT_EQ(ui->GetComponent<ParticleSystemRenderer>(), nullptr);
  GameObject* bare = Instantiate(ui->gameObject(), ui->transform()->parent(), false);
  EXPECT_EQ(bare->GetComponents<ParticleSystemRenderer>().size(), 1u);
}

}  // namespace
}  // namespace engine
