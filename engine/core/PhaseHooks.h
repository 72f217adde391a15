#pragma once
// What engine modules (UI, physics, audio, rendering) run at the steps of the frame they hook into.
#include <functional>
#include <vector>

namespace engine {

// Steps of the frame that modules hook into, in frame order.
enum class FramePhase { Input, Physics, Animate, Render, EndOfFrame, Destroyed };

class PhaseHooks {
 public:
  // Returns the token that removes the hook.
  int Add(FramePhase phase, std::function<void()> hook);
  void Remove(int token);
  // The phase's hooks in the order they were added, as they were when it began; what escapes one is logged.
  void Run(FramePhase phase);

 private:
  struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks;
  int nextToken = 1;
};

}  // namespace engine
