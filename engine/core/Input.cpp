/*
 * Queues pointer and key events and hands them out frame by frame: BeginFrame moves them into the
 * frame lists and sets the state that the polling methods read until its next call. All of it sits
 * in one static without a lock, so calls from several threads would need their own
 * synchronisation.
 */
#include "engine/core/Input.h"

#include <deque>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct InputState {
  std::deque<PointerSample> queue;
  std::deque<KeyCode> keyQueue;
  std::vector<PointerSample> frame;
  std::vector<KeyCode> frameKeys;
  bool held = false;
  bool down = false;
  bool up = false;
  Vector2 position{0, 0};
};
InputState& S() {
  static InputState s;
  return s;
}
StaticReset resetInput{[] { Input::Reset(); }};
}  // namespace

void Input::QueuePointer(PointerSample::Kind kind, Vector2 position) {
  S().queue.push_back(PointerSample{kind, position});
}
void Input::QueueKey(KeyCode key) { S().keyQueue.push_back(key); }

void Input::BeginFrame() {
  auto& s = S();
  s.frame.clear();
  s.frameKeys.clear();
  // Press and release flags last one frame; held and position carry over.
  s.down = s.up = false;
  // With Down, Move, Up, Down queued, the first frame takes Down and Move, the second Up, the
  // third the last Down.
  while (!s.queue.empty()) {
    PointerSample p = s.queue.front();
    // One press or release per frame.
    if ((p.kind == PointerSample::Kind::Down && (s.down || s.up)) ||
        (p.kind == PointerSample::Kind::Up && (s.up || s.down)))
      break;
    s.queue.pop_front();
    s.frame.push_back(p);
    s.position = p.position;
    if (p.kind == PointerSample::Kind::Down) {
      s.down = true;
      s.held = true;
    } else if (p.kind == PointerSample::Kind::Up) {
      s.up = true;
      s.held = false;
    }
  }
  // Keys have no such limit: the whole queue goes into this frame.
  while (!s.keyQueue.empty()) {
    s.frameKeys.push_back(s.keyQueue.front());
    s.keyQueue.pop_front();
  }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
Vector3 Input::mousePosition() { return Vector3(S().position, 0.f); }
// The release frame still counts as a touch, although held is already false.
int Input::touchCount() { return S().held || S().down || S().up ? 1 : 0; }
bool Input::GetKeyDown(KeyCode key) {
  for (auto k : S().frameKeys)
    if (k == key) return true;
  return false;
}
const std::vector<PointerSample>& Input::FrameSamples() { return S().frame; }
const std::vector<KeyCode>& Input::FrameKeys() { return S().frameKeys; }
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
