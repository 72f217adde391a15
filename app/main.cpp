// The game: in a window where a display exists, or headless (software rendering into memory).
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "InputScript.h"
#include "SoakWalk.h"
#include "Scenes/GameBuild.h"
#include "engine/EngineSetup.h"
#include "engine/FrameSource.h"
#include "engine/core/Application.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/device/Preferences.h"
#include "engine/device/Random.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRenderer.h"
#include "platform/DeviceProfile.h"
#include "platform/PlatformSetup.h"

namespace {

// Both numbers must be read and be above zero: "1080x1920" passes, while "1080" and "0x1920" are
// refused. On failure w and h may already be overwritten.
bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

// With no frame source, or no frame from it yet, this warns and returns false. Callers turn false
// into exit code 1 unless another code is already set.
bool SaveFrame(const std::string& path) {
  auto& source = engine::LastFrameSource();
  auto frame = source ? source() : nullptr;
  if (!frame) {
    engine::Log::Warningf("No rendered frame to save to {}", path);
    return false;
  }
  // The error code overload keeps a failure here from throwing; the PNG write then fails and is
  // what gets reported.
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (frame->SavePNG(path, engine::Texture::kFastPngLevel)) return true;  // screenshots: speed over size
  engine::Log::Errorf("Screenshot {} could not be written", path);
  return false;
}

// The signal that asked the run to end (SIGINT, SIGTERM), or 0. The frame loop looks at it, so
// the game ends as at a quit, its preferences saved.
volatile std::sig_atomic_t stopSignal = 0;
// Only stores the number, because a handler can interrupt any code and must not log, allocate or
// lock.
void OnStopSignal(int signal) { stopSignal = signal; }

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// A folder the screenshots can go to, made when missing; false (with an error line) otherwise.
bool PrepareScreenshotFolder(const std::string& dir) {
  // An existing folder leaves the error code clear, so runs can share one; the second test catches
  // a path that is a plain file.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  engine::Log::Errorf("Screenshot folder {} cannot be made: {}", dir, ec ? ec.message() : "not a folder");
  return false;
}

// Window events to the engine's input queue; returns false when the window was closed.
bool PumpWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // SDL counts y down from the top and the engine up from the bottom, so positions are mirrored:
    // on a screen 1920 pixels high, a click at y 100 is queued as 1820.
    float h = static_cast<float>(engine::Screen::height());
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          engine::Input::QueuePointer(engine::PointerSample::Kind::Down, {float(e.button.x), h - float(e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          engine::Input::QueuePointer(engine::PointerSample::Kind::Up, {float(e.button.x), h - float(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        // Motion is passed on only while the left button is held, so the engine sees drags and no
        // hovering.
        if (e.motion.state & SDL_BUTTON_LMASK)
          engine::Input::QueuePointer(engine::PointerSample::Kind::Move, {float(e.motion.x), h - float(e.motion.y)});
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
          engine::Input::QueueKey(engine::KeyCode::Escape);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Application::SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Application::SetPaused(false);
        break;
      default: break;
    }
  }
  return true;
}

// The game's own language codes (its file suffixes), which the command line takes beside the ISO
// codes the engine reads: "jp" for "ja", "ch" for "zh", "du" for "nl", "po" for "pt".
std::string IsoLanguage(std::string code) {
  static const std::pair<const char*, const char*> kAliases[] = {
      {"jp", "ja"}, {"ch", "zh"}, {"du", "nl"}, {"po", "pt"}};
  // A region suffix survives the exchange: "PO-BR" is cut at the dash, its base is lowered to "po"
  // and found, and "pt-BR" comes back. A code with no alias is returned as given, case included.
  const auto cut = code.find_first_of("-_");
  std::string base = code.substr(0, cut);
  for (auto& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [alias, iso] : kAliases)
    if (base == alias) return iso + (cut == std::string::npos ? std::string() : code.substr(cut));
  return code;
}

}  // namespace

// Returns 1 when a picture or its folder fails, 2 for a bad size, safe area or script, 128 plus
// the number after a stop signal, and CLI11's own code when parsing ends the run.
int main(int argc, char** argv) {
  engine::AppInfo app = GameBuild::AppFacts();
  CLI::App cli{app.productName};
  bool headless = false;
  int64_t frames = 0;  // 0: no end
  std::string language;
  int seed = engine::Random::DefaultSeed;
  std::string screen = "1080x1920";
  std::string safeArea;
  std::string screenshot;
  int screenshotEvery = 0;
  int drawEvery = 0;
  std::string screenshotDir;
  std::string script;
  int monkey = 0;
  int64_t soak = 0;
  std::string device;
  bool splash = false;
  cli.add_flag("--headless", headless, "No window: render into memory");
  cli.add_option("--frames", frames, "Stop after this many frames (0: run until quit)")
      ->check(CLI::Range(int64_t{0}, InputScript::kMaxFrames));
  // A CLI11 validator accepts by returning an empty string and refuses by returning a message. An
  // empty folder would put the preferences at "/prefs.json".
  cli.add_option("--data-dir", app.dataFolder, "Writable data folder (preferences, analytics, gallery)")
      ->check(CLI::Validator([](std::string& dir) { return dir.empty() ? std::string("an empty folder") : ""; }, "DIR",
                             "not empty"));
  cli.add_option("--language", language, "System language code the game sees (en, fr, he, ...)");
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--screen", screen, "Screen size WxH in pixels");
  cli.add_option("--safe-area", safeArea, "Safe area X,Y,W,H in pixels (origin bottom-left)");
  cli.add_option("--screenshot", screenshot, "Save the last frame as PNG");
  // The inner call registers the folder option and hands it to needs(), so periodic frames without
  // a folder are a parse error. The folder alone is allowed, for the script's shots.
  cli.add_option("--screenshot-every", screenshotEvery, "Save a frame every N frames")
      ->check(CLI::PositiveNumber)
      ->needs(
          cli.add_option("--screenshot-dir", screenshotDir, "Folder for --screenshot-every and the script's shots"));
  cli.add_option("--draw-every", drawEvery,
                 "Headless: draw every Nth frame into memory, as a window draws every frame (nothing is saved)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--script", script, "Input script file");
  cli.add_option("--monkey", monkey, "N seeded random taps and drags")->check(CLI::NonNegativeNumber);
  // excludes() looks options up by name, so --monkey and --script must be registered before this
  // one.
  cli.add_option("--soak", soak,
                 "N seeded gestures of the walking monkey, then report what each screen received and the memory")
      ->check(CLI::Range(int64_t{1}, int64_t{100'000'000}))
      ->excludes("--monkey")
      ->excludes("--script");
  cli.add_option("--device", device, "Device profile (JSON) for the stand-ins");
  cli.add_flag("--splash", splash,
               "Play the studio splash (its own build list: the splash, then the home screen's art)");
  // CLI11 also throws for --help; exit() prints the text and returns 0 for that case.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) { return cli.exit(e); }

  int width = 1080, height = 1920;
  if (!ParseSize(screen, width, height)) {
    engine::Log::Errorf("--screen wants WxH, got '{}'", screen);
    return 2;
  }
  engine::Screen::SetSize(width, height);
  if (!safeArea.empty()) {
    engine::ScreenRect r;
    if (std::sscanf(safeArea.c_str(), "%f,%f,%f,%f", &r.x, &r.y, &r.width, &r.height) != 4) {
      engine::Log::Errorf("--safe-area wants X,Y,W,H, got '{}'", safeArea);
      return 2;
    }
    engine::Screen::SetSafeArea(r);
  }
  if (!language.empty()) engine::Application::SetSystemLanguage(IsoLanguage(language));
  if (!device.empty()) platform::DeviceProfile::Load(device);
  std::error_code ec;
  std::filesystem::create_directories(app.dataFolder, ec);
  engine::Preferences::Open(app.dataFolder + "/prefs.json");
  engine::Random::InitState(seed);

  if (!screenshotDir.empty() && !PrepareScreenshotFolder(screenshotDir)) return 1;
  // Before the window opens: SDL then leaves these signals to the game.
  CatchStopSignals();

  // Settled here because the clock, the engine mode and the frame loop all branch on this flag
  // afterwards.
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    engine::Log::Info("No display found: running headless");
    headless = true;
  }

  int exitCode = 0;
  {
    // The inner block ends the core's life before the preferences are saved and the network is
    // shut down.
    engine::EngineCore core;
    core.Clock().SetManualClock(headless);
    if (!headless) {
      auto start = std::chrono::steady_clock::now();
      core.Clock().SetRealClock([start] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
      });
    }
    const engine::EngineMode mode = headless ? engine::EngineMode::Headless : engine::EngineMode::Window;
    engine::InstallEngineModules(core, mode, app);
    platform::InstallStandIns(core, mode);
    core.Loading().SetBuildList(splash ? GameBuild::SplashBuildList() : GameBuild::BuildList());
    GameBuild::RegisterStartupHooks();

    InputScript input(frames > 0 ? frames : InputScript::kMaxFrames);
    // A script that fails to load keeps the frame loop from starting, yet the run still passes
    // through the normal shutdown.
    if (!script.empty() && !input.Load(script)) exitCode = 2;
    if (monkey > 0) {
      // The first second goes to the loading screen and the last half second lets the last
      // gesture show, when the run is long enough to spare them; otherwise every frame is used.
      const bool roomy = frames == 0 || frames > 120;
      const int64_t first = roomy ? 60 : 1;
      // Without --frames each gesture gets 30 frames: 10 gestures run from frame 60 to 359. With
      // 600 frames the span is 60 to 570, and with 100 it is 1 to 100.
      const int64_t last = frames == 0 ? first + int64_t{monkey} * 30 - 1 : roomy ? frames - 30 : frames;
      input.AddMonkey(monkey, static_cast<uint32_t>(seed), width, height, first, last);
    }
    // A headless run with no end of its own ends a second after its monkey's last gesture.
    int64_t lastFrame = frames;
    if (lastFrame == 0 && headless && script.empty() && monkey > 0) lastFrame = input.LastActionFrame() + 60;
    // The soak's walk decides each gesture from what the screen shows; its run ends a second after
    // its last gesture (or at --frames).
    std::unique_ptr<SoakWalk> walk;
    if (soak > 0) walk = std::make_unique<SoakWalk>(soak, static_cast<uint32_t>(seed), width, height);
    int64_t walkDoneAt = 0;

    core.LoadFirstScene();
    auto frameStart = std::chrono::steady_clock::now();
    bool shotsWithoutFolder = false;
    // Frames count from 1, and a lastFrame of 0 means no limit. A failed save sets exitCode, which
    // ends the loop at this test.
    for (int64_t f = 1; exitCode == 0 && stopSignal == 0 && (lastFrame == 0 || f <= lastFrame); ++f) {
      if (!headless && !PumpWindowEvents()) break;
      if (walk) {
        // Remembers the first frame on which the walk was done. If that is frame 500, frames up to
        // 560 still run and the loop leaves at 561.
        if (walkDoneAt == 0 && walk->Done()) walkDoneAt = f;
        if (walkDoneAt > 0 && f > walkDoneAt + 60) break;
        walk->Step();
      }
      std::vector<std::string> shots;
      // Input is queued before the tick so that this frame handles it. Shot names are only
      // collected here and saved after the tick, when the frame has taken the input in.
      for (auto& action : input.Take(f)) {
        switch (action.kind) {
          case InputScript::Action::Kind::Press:
            engine::Input::QueuePointer(engine::PointerSample::Kind::Down, action.at);
            break;
          case InputScript::Action::Kind::Move:
            engine::Input::QueuePointer(engine::PointerSample::Kind::Move, action.at);
            break;
          case InputScript::Action::Kind::Release:
            engine::Input::QueuePointer(engine::PointerSample::Kind::Up, action.at);
            break;
          case InputScript::Action::Kind::Back: engine::Input::QueueKey(engine::KeyCode::Escape); break;
          case InputScript::Action::Kind::Shot: shots.push_back(std::move(action.name)); break;
          // The app goes to the background and comes back, as the phone's home button does; the
          // frames in between run nothing.
          case InputScript::Action::Kind::Pause: engine::Application::SetPaused(true); break;
          case InputScript::Action::Kind::Resume: engine::Application::SetPaused(false); break;
        }
      }
      core.Tick();
      if (headless && drawEvery > 0 && f % drawEvery == 0) engine::UiRenderer::RenderFrame();
      if (screenshotEvery > 0 && f % screenshotEvery == 0 &&
          !SaveFrame(screenshotDir + "/frame-" + std::to_string(f) + ".png"))
        exitCode = 1;
      for (const auto& name : shots) {
        if (screenshotDir.empty()) {
          if (!shotsWithoutFolder) engine::Log::Warning("The script's shots are not saved without --screenshot-dir");
          shotsWithoutFolder = true;
          continue;
        }
        const std::string path = screenshotDir + "/" + name + ".png";
        if (!SaveFrame(path)) {
          exitCode = 1;
          // Leaves only the loop over the shots; the exit code then stops the frame loop.
          break;
        }
        engine::Log::Infof("Shot {} of the {} screen at frame {}: {}", name,
                           engine::SceneManager::GetActiveScene().name(), f, path);
      }
      // Tested after the saves, so the frame that asks to quit still delivers its pictures.
      if (engine::Application::QuitRequested()) break;
      if (!headless) {
        // Pace the window to the frame rate the game asked for (60 by default).
        int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
        // The deadline moves by a fixed step (16,666,666 ns at 60 frames a second) and not from
        // the time of waking, so small oversleeps do not add up.
        frameStart += std::chrono::nanoseconds(1'000'000'000 / fps);
        auto now = std::chrono::steady_clock::now();
        // A late frame moves the deadline to now; otherwise the following frames would rush
        // without sleeping to catch up.
        if (frameStart > now)
          std::this_thread::sleep_for(frameStart - now);
        else
          frameStart = now;
      }
    }
    if (walk) walk->Report();
    if (input.Steps() > 0) engine::Log::Infof("Input: {} of {} steps ran", input.StepsDone(), input.Steps());
    // Replaces any earlier exit code by the shell's convention: SIGINT (2) gives 130 and SIGTERM
    // (15) gives 143.
    if (stopSignal != 0) {
      engine::Log::Infof("Stopped by {}: the game ends as at a quit", stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
      exitCode = 128 + stopSignal;
    }
    // Has to come before Shutdown, while the engine can still supply its last frame. An earlier
    // non-zero code is kept if this save fails.
    if (!screenshot.empty() && !SaveFrame(screenshot)) exitCode = exitCode ? exitCode : 1;
    core.Shutdown();
  }
  // Saved after the core is gone, so preferences changed during its shutdown are written too.
  engine::Preferences::SaveIfDirty();
  engine::Http::Shutdown();
  return exitCode;
}
