/*
 * Keeps the process's mixer in a resettable slot, filled by Install or on first use, and advances
 * it from a frame hook.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
std::unique_ptr<AudioMixer>& Slot() {
  static std::unique_ptr<AudioMixer> mixer;
  static StaticReset reset{[] { mixer.reset(); }};
  return mixer;
}
}  // namespace

void AudioSystem::Install(EngineCore& core, AudioOutput output) {
  Slot() = std::make_unique<AudioMixer>(output);
  EngineCore* owner = &core;
  core.AddPhaseHook(FramePhase::Animate, [owner] {
    // The slot is looked up on each call, so the hook follows a replaced mixer and does nothing
    // while the slot is empty.
    if (auto& m = Slot()) m->Advance(std::chrono::nanoseconds(owner->Clock().UnscaledDeltaNs()));
  });
}

AudioMixer& AudioSystem::Mixer() {
  auto& m = Slot();
  if (!m) m = std::make_unique<AudioMixer>(AudioOutput::None);
  return *m;
}

bool AudioSystem::HasMixer() { return Slot() != nullptr; }

}  // namespace engine
