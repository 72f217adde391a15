#pragma once
// The one mixer every audio source plays through.
//
// Two clocks, kept apart on purpose:
// - Playing state follows the engine's clock: Advance(step) is called once per frame with the
//   frame's step in integer nanoseconds. A voice that does not loop ends once
//   (length - start) / pitch has elapsed on that clock, computed from the integer sum of steps,
//   so the end falls on the same frame on every run (a 1.5 s clip at pitch 2 plays for 0.75 s).
//   IsPlaying is true from Play until the Advance that reaches the end.
// - Samples: Render(out, frames) mixes the next frames of output at the mixer's output rate
//   (44100 Hz unless asked otherwise), with linear interpolation for pitch and for clips (always
//   44100 Hz) played at another rate. With a device, Advance renders exactly the frames its step
//   covers into a ring buffer that the device's callback drains; headless (AudioOutput::None),
//   nothing is rendered unless a caller asks Render for it.
// Voices are touched on the main thread only; the device callback sees only the ring buffer.
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioRingBuffer;

enum class AudioOutput { None, Device };

using VoiceId = std::uint64_t;     // 0 is no voice
using VoiceGroup = std::uint64_t;  // 0 is no group; a source uses one group for all its voices

struct VoiceSettings {
  float volume = 1.0f;
  float pitch = 1.0f;  // below 0 counts as 0: the voice holds its place and never ends
  bool loop = false;
  float startTime = 0.0f;  // seconds into the clip
  VoiceGroup group = 0;
};

class AudioMixer {
 public:
  static constexpr int kChannels = 2;  // Render writes interleaved stereo

  // A device that cannot be opened is logged and the mixer runs as AudioOutput::None. An output
  // rate of 0 or less is logged and replaced by the clips' rate.
  explicit AudioMixer(AudioOutput output = AudioOutput::None, int outputRate = AudioClip::kFrequency);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioOutput Output() const { return output; }
  // Output frames per second.
  int OutputRate() const { return rate; }

  // A null clip is refused with a warning and returns 0.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings = {});
  void Stop(VoiceId voice);
  void StopGroup(VoiceGroup group);
  void StopAll();

  bool IsPlaying(VoiceId voice) const;
  bool IsGroupPlaying(VoiceGroup group) const;
  // Position in the clip in seconds; 0 for a voice that is not playing.
  float Time(VoiceId voice) const;
  void SetTime(VoiceId voice, float seconds);
  void SetVolume(VoiceId voice, float volume);
  void SetPitch(VoiceId voice, float pitch);
  void SetLoop(VoiceId voice, bool loop);
  // Multiplies the volume of every voice of the group, present and future.
  void SetGroupVolume(VoiceGroup group, float volume);
  void SetMasterVolume(float volume) { masterVolume = volume; }
  float MasterVolume() const { return masterVolume; }

  void Advance(std::chrono::nanoseconds step);
  void Render(float* out, int frames);

  std::int64_t ClockNanoseconds() const { return clock; }
  std::int64_t RenderedFrames() const { return renderedFrames; }
  int VoiceCount() const { return static_cast<int>(voices.size()); }
  // The voices sounding now, in the order they began, each with its clip (what a test hears).
  std::vector<std::pair<VoiceId, std::shared_ptr<const AudioClip>>> Voices() const;

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    float pitch;
    bool loop;
    VoiceGroup group;
    double basePosition;     // clip frames at the start of the current segment
    std::int64_t segmentNs;  // mixer clock when the segment began (at Play, or a pitch or time change)
    std::int64_t endNs;      // mixer clock at which a voice that does not loop ends
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  double PositionAt(const Voice& v, std::int64_t ns) const;
  double WrappedPosition(const Voice& v, double position) const;
  void BeginSegment(Voice& v, double position);
  float GroupVolume(VoiceGroup group) const;
  void RenderVoice(const Voice& v, float* out, int frames);

  AudioOutput output;
  int rate;
  std::vector<Voice> voices;
  std::unordered_map<VoiceGroup, float> groupVolumes;
  VoiceId nextId = 1;
  float masterVolume = 1.0f;
  std::int64_t clock = 0;           // engine nanoseconds advanced
  std::int64_t renderedFrames = 0;  // output frames mixed so far
  std::vector<float> scratch;
  std::unique_ptr<AudioRingBuffer> ring;
  std::uint32_t device = 0;
};

}  // namespace engine
