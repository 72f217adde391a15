// Whole frames on SDL's software renderer at 1080x1920, through the engine and through a bare SDL
// program that draws the same images with SDL_RenderCopyF / SDL_RenderCopyExF, the two alternating in
// one loop ("engine_ms", "bare_ms", "ratio"; run with repetitions and read the medians). Times are
// the thread's CPU time (see ThreadTime.h):
// - the home screen as the game draws it;
// - the salon in a busy moment: its background, character 3 with 200 real strands (the set-up the
//   hair benchmark uses too, StrandSalon.h) and, over them, UI images and texts (SalonItems below);
// - SDL's own cost for the salon's rotated copies alone (SDL makes a rotated temporary for each,
//   so this bounds what any drawing path can reach);
// - one full-screen background through the engine, as a blended copy and as an unblended copy;
// - the screenshot's PNG encoding, and the decoding and upload of the loading background.
// With a video device (SDL_VIDEODRIVER=x11 under Xvfb; SDL_RENDER_DRIVER picks the driver) the
// salon is also drawn in a window, whole frames and the present step alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "Scenes/GameBuild.h"
#include "BareFrame.h"
#include "StrandSalon.h"
#include "ThreadTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/QuadCopy.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiRenderer.h"
#include "platform/testing/StandInWorld.h"

namespace {
using namespace engine;
using bench::ThreadSeconds;

using bench::Alternate;
using bench::BareFrame;

// ---------------------------------------------------------------- the scenes

RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

std::shared_ptr<Sprite> MakeSprite(int w, int h, const std::function<Color(float s, float t)>& paint) {
  auto tex = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, paint((x + 0.5f) / w, (y + 0.5f) / h));
  return Sprite::Create(tex);
}

// Over the salon's character and hair: the UI images and texts of a busy moment, in drawing order.
// Change the counts here.
struct SalonItems {
  int uiImages = 60;
  int texts = 20;
};

void BuildSalonItems(const SalonItems& items) {
  GameObject* cgo = GameObject::Create("Canvas");
  cgo->AddComponent<Canvas>();
  std::mt19937 rng(16);
  auto uniform = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  auto icon = MakeSprite(128, 128, [](float s, float t) {
    const float d = std::hypot(s - 0.5f, t - 0.5f) * 2;
    return Color(0.3f + 0.6f * s, 0.5f, 0.9f - 0.5f * t, d < 1 ? 1.0f : 0.0f);
  });
  for (int i = 0; i < items.uiImages; ++i) {
    GameObject* g = ui::CreateUIObject("Item", cgo->transform());
    const float size = uniform(90, 160);
    Rt(g)->SetSizeDelta({size, size});
    Rt(g)->SetAnchoredPosition(
        {-480.f + 96.f * static_cast<float>(i % 11), -900.f + 170.f * static_cast<float>(i / 11)});
    g->AddComponent<Image>()->sprite = icon;
  }
  for (int i = 0; i < items.texts; ++i) {
    GameObject* g = ui::CreateUIObject("Label", cgo->transform());
    Rt(g)->SetSizeDelta({420, 70});
    Rt(g)->SetAnchoredPosition({uniform(-300, 300), uniform(-800, 800)});
    auto* t = g->AddComponent<Text>();
    t->text = "Salon " + std::to_string(i + 1);
    t->fontSize = 44;
    t->color = Color(0.25f, 0.1f, 0.4f, 1);
  }
}

struct SalonScene {
  bench::StrandSalon salon{[] { BuildSalonItems(SalonItems{}); }};
  BareFrame bare;
  SalonScene() {
    UiRenderer::RenderFrame();  // warms the text cache and the textures
    bare = BareFrame::Record();
  }
};

struct HomeScene {
  platform::StandInWorld world;
  BareFrame bare;
  HomeScene()
      : world([] {
          TestWorld::Options o;
          o.app = GameBuild::AppFacts();
          return o;
        }()) {
    Log::SetTerminalEnabled(false);
    world.SetBuildList(GameBuild::BuildList());
    GameBuild::RegisterStartupHooks();
    world.LoadFirstScene();
    world.StepUntil([] { return SceneManager::GetActiveScene().name() == "Home"; }, 600);
    world.Step(120);  // the entrance moves have settled
    UiRenderer::RenderFrame();
    bare = BareFrame::Record();
  }
};

// One world at a time: the engine's state is process-wide.
std::unique_ptr<SalonScene> salon;
std::unique_ptr<HomeScene> home;
SalonScene& Salon() {
  home.reset();
  if (!salon) salon = std::make_unique<SalonScene>();
  return *salon;
}
HomeScene& Home() {
  salon.reset();
  if (!home) home = std::make_unique<HomeScene>();
  return *home;
}

// ---------------------------------------------------------------- frames

void HomeFrame(benchmark::State& state) { Alternate(state, Home().bare); }
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

void SalonFrame(benchmark::State& state) { Alternate(state, Salon().bare); }
BENCHMARK(SalonFrame)->Unit(benchmark::kMillisecond);

// SDL alone: the salon's rotated copies over a drawn frame.
void SalonRotatedCopiesAlone(benchmark::State& state) {
  SalonScene& s = Salon();
  const BareFrame rotated = s.bare.RotatedOnly();
  for (auto _ : state) { rotated.Run(); }
  state.counters["copies"] = static_cast<double>(rotated.Count());
}
BENCHMARK(SalonRotatedCopiesAlone)->Unit(benchmark::kMillisecond);

// One opaque full-screen background: the engine's quad, SDL's blended copy, SDL's unblended copy.
void FullScreenBackground(benchmark::State& state) {
  auto dev = RenderDevice::CreateHeadless(1080, 1920);
  auto tex = std::make_shared<Texture>(1080, 1920);
  tex->Fill(Color(0.9f, 0.8f, 0.7f, 1));
  Mesh quad;
  QuadGeometry::AppendQuad(quad, QuadGeometry::AxisAligned({0, 0, 1080, 1920}), {0, 0, 1, 1}, Color::White());
  SDL_Renderer* r = dev->NativeRenderer();
  SDL_Texture* own = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1080, 1920);
  SDL_UpdateTexture(own, nullptr, tex->TopDownData(), tex->Pitch());
  double engineSeconds = 0, blendSeconds = 0, opaqueSeconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    dev->DrawMesh(tex.get(), quad);
    SDL_RenderFlush(r);
    const double t1 = ThreadSeconds();
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(r, own, nullptr, nullptr);
    SDL_RenderFlush(r);
    const double t2 = ThreadSeconds();
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(r, own, nullptr, nullptr);
    SDL_RenderFlush(r);
    const double t3 = ThreadSeconds();
    engineSeconds += t1 - t0;
    blendSeconds += t2 - t1;
    opaqueSeconds += t3 - t2;
  }
  SDL_DestroyTexture(own);
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["blended_copy_ms"] = blendSeconds / n * 1e3;
  state.counters["opaque_copy_ms"] = opaqueSeconds / n * 1e3;
}
BENCHMARK(FullScreenBackground)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- pictures

// The home frame as a headless screenshot saves it (at the screenshots' level).
void ScreenshotEncode(benchmark::State& state) {
  Home();
  auto frame = UiRenderer::CaptureFrame();
  size_t bytes = 0;
  for (auto _ : state) bytes = frame->EncodePNG(Texture::kFastPngLevel).size();
  state.counters["kB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(ScreenshotEncode)->Unit(benchmark::kMillisecond);

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> LoadingBackgroundFile() {
  for (const std::string& root : GameBuild::AppFacts().resourceRoots)
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
      if (e.path().filename() == "Loading.png") return ReadFile(e.path());
  return {};
}

// The loading screen's background, as assetgen wrote it: decoded, then uploaded to a renderer.
void LoadingBackgroundLoad(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = LoadingBackgroundFile();
  if (bytes.empty()) {
    state.SkipWithError("no loading background found");
    return;
  }
  auto dev = RenderDevice::CreateHeadless(1080, 1920);
  int w = 0, h = 0;
  for (auto _ : state) {
    auto tex = Texture::LoadPNGFromMemory(bytes);
    benchmark::DoNotOptimize(dev->NativeTexture(*tex));
    w = tex->width(), h = tex->height();
  }
  state.counters["width"] = w;
  state.counters["height"] = h;
  state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1e3;
}
BENCHMARK(LoadingBackgroundLoad)->Unit(benchmark::kMillisecond);

// Decoding alone, of the loading background as assetgen wrote it (argument 0) and as written
// again at zlib level 1 (no row filter), 6 and 9: what assetgen's way of writing gains.
void LoadingBackgroundDecodeByWriting(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = LoadingBackgroundFile();
  if (bytes.empty()) {
    state.SkipWithError("no loading background found");
    return;
  }
  if (state.range(0) > 0) bytes = Texture::LoadPNGFromMemory(bytes)->EncodePNG(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Texture::LoadPNGFromMemory(bytes));
  state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1e3;
}
BENCHMARK(LoadingBackgroundDecodeByWriting)->Arg(0)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- a window

// The salon in a window (skipped without a video device): whole frames through the engine and
// through the bare program, alternating, each presented; the present step alone; and SDL's own
// cost for the rotated copies at the window's size.
void SalonWindowFrame(benchmark::State& state) {
  SalonScene& s = Salon();
  auto window = RenderDevice::CreateWindow(1080, 1920, "bench");
  if (!window) {
    state.SkipWithError("no video device");
    return;
  }
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->NativeRenderer(), &info);
  UiRenderer::Install(s.salon.world->Core(), EngineMode::Headless, "", std::move(window));
  RenderDevice* dev = UiRenderer::Device();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(dev->NativeWindow(), &ww, &wh);
  UiRenderer::RenderFrame();  // the textures reach the window's renderer
  const BareFrame bare = BareFrame::Record();
  const BareFrame rotated = bare.RotatedOnly();
  // Wall time too: a GPU driver (llvmpipe here) draws on threads of its own and waits for the
  // display, which this thread's CPU time does not see.
  double engineSeconds = 0, bareSeconds = 0, rotatedSeconds = 0, engineWall = 0;
  for (auto _ : state) {
    SDL_PumpEvents();
    const auto w0 = std::chrono::steady_clock::now();
    const double t0 = ThreadSeconds();
    UiRenderer::RenderFrame();  // draws and presents
    const double t1 = ThreadSeconds();
    engineWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    bare.Run();
    SDL_RenderPresent(dev->NativeRenderer());
    const double t2 = ThreadSeconds();
    rotated.Run();
    const double t3 = ThreadSeconds();
    engineSeconds += t1 - t0;
    bareSeconds += t2 - t1;
    rotatedSeconds += t3 - t2;
  }
  // The present alone: a frame drawn once, presented again and again.
  int presents = 0;
  const double p0 = ThreadSeconds();
  for (; presents < 60; ++presents) SDL_RenderPresent(dev->NativeRenderer());
  const double presentSeconds = ThreadSeconds() - p0;
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["engine_wall_ms"] = engineWall / n * 1e3;
  state.counters["fps"] = engineWall > 0 ? n / engineWall : 0;
  state.counters["bare_ms"] = bareSeconds / n * 1e3;
  state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
  state.counters["rotated_alone_ms"] = rotatedSeconds / n * 1e3;
  state.counters["present_ms"] = presentSeconds / presents * 1e3;
  state.counters["window_w"] = ww;
  state.counters["window_h"] = wh;
  state.SetLabel(std::string(info.name ? info.name : "?") + (driver ? std::string(" (asked: ") + driver + ")" : ""));
  salon.reset();  // the window goes with the world
}
BENCHMARK(SalonWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// The worlds go before main returns: destroyed among the exit handlers, after the engine's own
// statics, their teardown crashed.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  salon.reset();
  home.reset();
  benchmark::Shutdown();
  return 0;
}
