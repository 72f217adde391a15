/*
 * Runs a headless engine, one Tick per step, on a manual clock and a data folder of its own. The
 * constructor makes the folder and calls Boot; Restart is Quit followed by Boot on the same
 * folder, so saved preferences and the build list carry over. Pointer and key calls only queue
 * input, so a Step has to follow.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/device/Preferences.h"
#include "engine/device/Random.h"
#include "engine/EngineSetup.h"

namespace engine {
namespace {
std::string MakeTempDir() {
  const char* base = std::getenv("SALON_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path() / "engine-tests";
  std::filesystem::create_directories(root);
  std::string templ = (root / "world-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  char* made = mkdtemp(buf.data());
  return made ? std::string(made) : (root / "world").string();
}
}  // namespace

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options o) : options(o) {
  Log::SetTerminalEnabled(options.terminalLog);
  dataDir = MakeTempDir();
  Boot();
}

void TestWorld::Boot() {
  // Has to come before the install below: a reset empties the resource roots, which the install
  // sets.
  Statics::ResetAll();
  MainThread::Clear();
  logs = std::make_unique<LogCapture>();
  Screen::SetSize(options.width, options.height);
  Random::InitState(options.seed);
  Preferences::Open(dataDir + "/prefs.json");
  core = std::make_unique<EngineCore>();
  core->Clock().SetManualClock(true);
  core->Clock().SetStepNs(options.stepNs);
  AppInfo app = options.app;
  app.dataFolder = dataDir;
  InstallEngineModules(*core, EngineMode::Headless, app);
  if (!buildList.empty()) core->Loading().SetBuildList(buildList);
}

void TestWorld::Quit() {
  if (!core) return;
  // Shutdown runs before the save, so preferences changed by quit hooks are written too. A second
  // Quit returns early because core is null by then.
  core->Shutdown();
  Preferences::SaveIfDirty();
  core.reset();
}

TestWorld::~TestWorld() {
  Quit();
  Preferences::Close();
  Statics::ResetAll();
  MainThread::Clear();
  logs.reset();
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  if (ownsDir) std::filesystem::remove_all(dataDir, ec);
}

void TestWorld::Restart() {
  Quit();
  Preferences::Close();
  Boot();
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) core->Tick();
}

void TestWorld::StepSeconds(double seconds) {
  // Rounds up: 1 s at the default step is about 59.9999988 steps, so 60 frames. The small
  // subtraction keeps a rounding error just above a whole number from adding a frame.
  int frames = static_cast<int>(std::ceil(seconds * 1e9 / static_cast<double>(core->Clock().StepNs()) - 1e-9));
  Step(frames < 0 ? 0 : frames);
}

void TestWorld::SetBuildList(std::vector<SceneBuildEntry> list) {
  buildList = list;
  core->Loading().SetBuildList(std::move(list));
}

void TestWorld::LoadFirstScene() { core->LoadFirstScene(); }

void TestWorld::StartWithScene(const std::string& name, std::function<void()> build) {
  SetBuildList({SceneBuildEntry{name, std::move(build)}});
  LoadFirstScene();
  Step();
}

void TestWorld::Press(Vector2 p) { Input::QueuePointer(PointerSample::Kind::Down, p); }
void TestWorld::Move(Vector2 p) { Input::QueuePointer(PointerSample::Kind::Move, p); }
void TestWorld::Release(Vector2 p) { Input::QueuePointer(PointerSample::Kind::Up, p); }

void TestWorld::Tap(Vector2 p) {
  Press(p);
  Step();
  Release(p);
  Step();
}

void TestWorld::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // With 10 frames from x 0 to 100 the moves land on 10, 20 and so on to 100, and the whole drag
    // takes 12 frames.
    Move(from + (to - from) * (static_cast<float>(i) / frames));
    Step();
  }
  Release(to);
  Step();
}

void TestWorld::PressBack() { Input::QueueKey(KeyCode::Escape); }

GameObject* TestWorld::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  GameObject* found = nullptr;
  core->ForEachObject(
      [&](GameObject* g) {
        // Returning true goes on to the next object, so when one root lacks the child path,
        // another root of the same name is tried.
        if (g->transform()->parent() || g->name != rootName) return true;
        if (slash == std::string::npos) {
          found = g;
        } else if (Transform* t = g->transform()->Find(path.substr(slash + 1))) {
          found = t->gameObject();
        }
        return found == nullptr;
      },
      true);
  return found;
}

}  // namespace engine
