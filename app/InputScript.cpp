#include "InputScript.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"

bool InputScript::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    engine::Log::Errorf("Input script {} could not be opened", path);
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ss(line);
    int64_t frame;
    std::string verb;
    if (!(ss >> frame)) continue;
    if (!(ss >> verb)) {
      engine::Log::Warningf("Input script {}:{}: no action", path, lineNo);
      continue;
    }
    float x = 0, y = 0, x2 = 0, y2 = 0;
    int frames = 10;
    if (verb == "back") {
      Add(frame, {Action::Kind::Back, {}});
    } else if (verb == "drag") {
      if (!(ss >> x >> y >> x2 >> y2)) {
        engine::Log::Warningf("Input script {}:{}: drag needs X1 Y1 X2 Y2", path, lineNo);
        continue;
      }
      ss >> frames;
      AddDrag(frame, {x, y}, {x2, y2}, frames);
    } else if (ss >> x >> y) {
      if (verb == "tap") {
        Add(frame, {Action::Kind::Press, {x, y}});
        Add(frame + 1, {Action::Kind::Release, {x, y}});
      } else if (verb == "press") {
        Add(frame, {Action::Kind::Press, {x, y}});
      } else if (verb == "move") {
        Add(frame, {Action::Kind::Move, {x, y}});
      } else if (verb == "release") {
        Add(frame, {Action::Kind::Release, {x, y}});
      } else {
        engine::Log::Warningf("Input script {}:{}: unknown action '{}'", path, lineNo, verb);
      }
    } else {
      engine::Log::Warningf("Input script {}:{}: '{}' needs X Y", path, lineNo, verb);
    }
  }
  return true;
}

void InputScript::AddDrag(int64_t frame, engine::Vector2 from, engine::Vector2 to, int frames) {
  if (frames < 1) frames = 1;
  Add(frame, {Action::Kind::Press, from});
  for (int i = 1; i <= frames; ++i) Add(frame + i, {Action::Kind::Move, from + (to - from) * (float(i) / frames)});
  Add(frame + frames + 1, {Action::Kind::Release, to});
}

void InputScript::AddMonkey(int count, uint32_t seed, int width, int height, int64_t firstFrame, int64_t lastFrame) {
  if (count <= 0 || lastFrame <= firstFrame) return;
  std::mt19937 rng(seed);
  int64_t span = (lastFrame - firstFrame) / count;
  if (span < 14) span = 14;
  for (int i = 0; i < count; ++i) {
    int64_t f = firstFrame + i * span;
    engine::Vector2 a(float(rng() % width), float(rng() % height));
    if (rng() % 3 == 0) {
      engine::Vector2 b(float(rng() % width), float(rng() % height));
      AddDrag(f, a, b, 8);
    } else {
      Add(f, {Action::Kind::Press, a});
      Add(f + 1, {Action::Kind::Release, a});
    }
  }
}

void InputScript::Feed(int64_t frame) {
  auto it = events.find(frame);
  if (it == events.end()) return;
  for (auto& a : it->second) {
    switch (a.kind) {
      case Action::Kind::Press: engine::Input::QueuePointer(engine::PointerSample::Kind::Down, a.at); break;
      case Action::Kind::Move: engine::Input::QueuePointer(engine::PointerSample::Kind::Move, a.at); break;
      case Action::Kind::Release: engine::Input::QueuePointer(engine::PointerSample::Kind::Up, a.at); break;
      case Action::Kind::Back: engine::Input::QueueKey(engine::KeyCode::Escape); break;
    }
  }
  events.erase(it);
}
