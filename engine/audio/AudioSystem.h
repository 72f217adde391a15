#pragma once
// The process's one mixer and its place in the frame: every AudioSource plays through it, and the
// Animate phase advances it by the frame's unscaled step (the sound follows the frame clock, not
// timeScale, so a device is fed exactly the time that passed).
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

class EngineCore;

class AudioSystem {
 public:
  // A fresh mixer for this engine (the device in a window, none headless) and its frame hook.
  static void Install(EngineCore& core, AudioOutput output);
  // The mixer; a headless one is made on first use when none was installed.
  static AudioMixer& Mixer();
  static bool HasMixer();
};

}  // namespace engine
