#pragma once
// Scripted and random input for headless runs.
//   script lines, one step each: "<frame> tap X Y", "<frame> press X Y", "<frame> move X Y",
//   "<frame> release X Y", "<frame> drag X1 Y1 X2 Y2 [frames]", "<frame> glide X1 Y1 X2 Y2 [frames]"
//   (the held finger moves, one step a frame, without a press or release), "<frame> back",
//   "<frame> shot NAME" (saves the frame as NAME.png); '#' starts a comment. Points are screen
//   pixels, origin bottom-left. Frames count from 1.
// Every frame is bounded by the run's last frame, so no line can make the table grow past the run
// or a frame overflow; a line that does not read is a warning naming file:line and is skipped.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class InputScript {
 public:
  // The most frames a run may have (about 190 days at 60 frames a second).
  static constexpr int64_t kMaxFrames = 1'000'000'000;
  // The longest drag, in frames (a minute at 60 frames a second).
  static constexpr int64_t kMaxDragFrames = 3600;

  struct Action {
    enum class Kind { Press, Move, Release, Back, Shot, Pause, Resume } kind;
    engine::Vector2 at;
    std::string name;  // of a shot
  };

  // lastFrame: the run's last frame (kMaxFrames when the run has no end).
  explicit InputScript(int64_t lastFrame = kMaxFrames);

  // False when the file cannot be opened; bad lines are warnings and do not fail the load.
  bool Load(const std::string& path);
  // The lines of a script, named `origin` in warnings.
  void Parse(std::string_view text, const std::string& origin);
  // Spreads count seeded random taps and drags over the frames first..last (clamped to the run),
  // at most one every 30 frames; logs how many were added. Returns that number.
  int AddMonkey(int count, uint32_t seed, int width, int height, int64_t first, int64_t last);

  // What is due at this frame, in the order it was added; taken out of the script.
  std::vector<Action> Take(int64_t frame);

  // Steps (a line, or one random tap or drag) added, and those whose last action was taken.
  int Steps() const { return steps; }
  int StepsDone() const { return stepsDone; }
  // The last frame that holds an action; 0 when there is none.
  int64_t LastActionFrame() const { return events.empty() ? 0 : events.rbegin()->first; }
  bool Empty() const { return events.empty(); }

 private:
  struct Entry {
    Action action;
    bool endsStep;
  };
  void Add(int64_t frame, Action a, bool endsStep = false) { events[frame].push_back({std::move(a), endsStep}); }
  void AddDrag(int64_t frame, engine::Vector2 from, engine::Vector2 to, int64_t frames);
  bool ParseLine(std::string_view line, const std::string& where, std::string& why);

  int64_t lastFrame;
  int steps = 0;
  int stepsDone = 0;
  std::map<int64_t, std::vector<Entry>> events;
};
