#pragma once
// Raw pointer and key input, queued by the window, the test world or an input script and taken
// one frame at a time in the input step; and the polled primary pointer of the frame.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { None, Escape, Space, Return };

struct PointerSample {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vector2 position;  // screen pixels, origin bottom-left, y up
};

class Input {
 public:
  static void QueuePointer(PointerSample::Kind kind, Vector2 position);
  static void QueueKey(KeyCode key);

  // Polled state of this frame (primary pointer, mouse or touch).
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static bool GetMouseButton(int button = 0);
  static Vector3 mousePosition();
  static int touchCount();
  static bool GetKeyDown(KeyCode key);

  // What the input step took this frame, in order (the UI event system reads it).
  static const std::vector<PointerSample>& FrameSamples();
  static const std::vector<KeyCode>& FrameKeys();

  // The input step: takes queued samples up to and including the first press or release, so a
  // press and a release that arrive between two frames fall in separate frames.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
