#pragma once
// Scripted and random input for headless runs.
//   script lines: "<frame> tap X Y", "<frame> press X Y", "<frame> move X Y", "<frame> release X Y",
//   "<frame> drag X1 Y1 X2 Y2 [frames]", "<frame> back"; '#' starts a comment. Points are screen
//   pixels, origin bottom-left.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Input.h"

class InputScript {
 public:
  bool Load(const std::string& path);
  void AddMonkey(int count, uint32_t seed, int width, int height, int64_t firstFrame, int64_t lastFrame);
  // Queues what is due at this frame.
  void Feed(int64_t frame);
  bool Empty() const { return events.empty(); }

 private:
  struct Action {
    enum class Kind { Press, Move, Release, Back } kind;
    engine::Vector2 at;
  };
  void Add(int64_t frame, Action a) { events[frame].push_back(a); }
  void AddDrag(int64_t frame, engine::Vector2 from, engine::Vector2 to, int frames);
  std::map<int64_t, std::vector<Action>> events;
};
