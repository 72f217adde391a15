#pragma once
// The headless test world: screen size, fixed frame step, manual clock, seeded random source, a
// fresh data folder, log capture, and a reset of every process-wide static between tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppInfo.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"

namespace engine {

class TestWorld {
 public:
  struct Options {
    int width = 1080;
    int height = 1920;
    int64_t stepNs = 16'666'667;
    int seed = 42;
    bool terminalLog = false;
    // The app's facts as its executable hands them to the engine (neutral by default); the
    // world's fresh data folder takes the place of dataFolder.
    AppInfo app;
  };

  TestWorld();
  explicit TestWorld(Options options);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  EngineCore& Core() { return *core; }
  LogCapture& Logs() { return *logs; }
  const std::string& DataDir() const { return dataDir; }

  void Step(int frames = 1);
  // Frames enough to cover the seconds at the current step.
  void StepSeconds(double seconds);
  // Steps until the condition holds or the frame limit is hit; returns whether it held.
  template <class F>
  bool StepUntil(F&& condition, int maxFrames = 10000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  // Scenes: the build list, and the start-up load of index 0 (activates in the next frame).
  void SetBuildList(std::vector<SceneBuildEntry> list);
  void LoadFirstScene();
  // Builds a scene directly as the first scene and activates it (one frame).
  void StartWithScene(const std::string& name, std::function<void()> build);

  // Pointer at screen points (origin bottom-left, y up); each takes effect in the next frame.
  void Press(Vector2 p);
  void Move(Vector2 p);
  void Release(Vector2 p);
  // Press, a frame, release, a frame.
  void Tap(Vector2 p);
  // Press, moves over the given frames, release; a frame after each.
  void Drag(Vector2 from, Vector2 to, int frames = 10);
  void PressBack();

  // An object by path from a root, "Canvas/Panel/Button" (inactive ones included).
  GameObject* Find(const std::string& path) const;

  // Quits this world and starts a fresh one on the same data folder, as a restart of the app.
  void Restart();
  // Quits: quit hooks, teardown, preferences saved.
  void Quit();

 private:
  void Boot();
  Options options;
  std::string dataDir;
  std::unique_ptr<LogCapture> logs;
  std::unique_ptr<EngineCore> core;
  std::vector<SceneBuildEntry> buildList;
  bool ownsDir = true;
};

}  // namespace engine
