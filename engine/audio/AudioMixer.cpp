#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioRingBuffer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr int kDeviceFrames = 1024;

// Output frames that lie wholly before ns: floor(ns * 44100 / 1e9) without overflowing.
std::int64_t FramesBefore(std::int64_t ns) {
  return ns / kNsPerSecond * AudioClip::kFrequency + ns % kNsPerSecond * AudioClip::kFrequency / kNsPerSecond;
}

void DeviceCallback(void* user, Uint8* stream, int len) {
  auto* ring = static_cast<AudioRingBuffer*>(user);
  ring->Pop(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * AudioMixer::kChannels));
}

}  // namespace

AudioMixer::AudioMixer(AudioOutput requested) : output(AudioOutput::None) {
  if (requested != AudioOutput::Device) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::Warningf("Audio is off: {}", SDL_GetError());
    return;
  }
  ring = std::make_unique<AudioRingBuffer>(AudioClip::kFrequency / 2, 2 * kDeviceFrames, kChannels);
  SDL_AudioSpec want{};
  want.freq = AudioClip::kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kDeviceFrames;
  want.callback = DeviceCallback;
  want.userdata = ring.get();
  SDL_AudioSpec have{};
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    Log::Warningf("Audio is off: {}", SDL_GetError());
    ring.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  output = AudioOutput::Device;
  SDL_PauseAudioDevice(device, 0);
}

AudioMixer::~AudioMixer() {
  if (device != 0) {
    SDL_CloseAudioDevice(device);  // waits for the callback; the ring outlives it
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& s) {
  if (!clip) {
    Log::Warning("AudioMixer.Play: no clip");
    return 0;
  }
  Voice v{nextId++, std::move(clip), s.volume, std::max(0.0f, s.pitch), s.loop, s.group, 0.0, clock, kNever};
  BeginSegment(v, static_cast<double>(s.startTime) * AudioClip::kFrequency);
  voices.push_back(std::move(v));
  return voices.back().id;
}

void AudioMixer::Stop(VoiceId voice) {
  std::erase_if(voices, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopGroup(VoiceGroup group) {
  if (group == 0) return;
  std::erase_if(voices, [&](const Voice& v) { return v.group == group; });
}

void AudioMixer::StopAll() { voices.clear(); }

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
  for (Voice& v : voices)
    if (v.id == voice) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
  return const_cast<AudioMixer*>(this)->Find(voice);
}

bool AudioMixer::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

bool AudioMixer::IsGroupPlaying(VoiceGroup group) const {
  return group != 0 && std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.group == group; });
}

double AudioMixer::PositionAt(const Voice& v, std::int64_t ns) const {
  const double elapsed = static_cast<double>(std::max<std::int64_t>(0, ns - v.segmentNs));
  return v.basePosition + elapsed * (static_cast<double>(v.pitch) * AudioClip::kFrequency / kNsPerSecond);
}

double AudioMixer::WrappedPosition(const Voice& v, double position) const {
  const double frames = v.clip->samples();
  if (frames <= 0) return 0.0;
  if (v.loop) return std::fmod(position, frames);
  return std::min(position, frames);
}

void AudioMixer::BeginSegment(Voice& v, double position) {
  const double frames = v.clip->samples();
  v.basePosition = std::clamp(position, 0.0, frames);
  if (v.loop && v.basePosition >= frames) v.basePosition = 0.0;
  v.segmentNs = clock;
  if (v.loop || v.pitch <= 0.0f) {
    v.endNs = kNever;
  } else {
    // Whole nanoseconds until the last frame has been passed; exact for the usual pitches.
    const double rate = static_cast<double>(v.pitch) * AudioClip::kFrequency;
    const double remaining = std::ceil((frames - v.basePosition) * static_cast<double>(kNsPerSecond) / rate);
    v.endNs = clock + static_cast<std::int64_t>(remaining);
  }
}

float AudioMixer::Time(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0.0f;
  return static_cast<float>(WrappedPosition(*v, PositionAt(*v, clock)) / AudioClip::kFrequency);
}

void AudioMixer::SetTime(VoiceId voice, float seconds) {
  if (Voice* v = Find(voice)) BeginSegment(*v, static_cast<double>(seconds) * AudioClip::kFrequency);
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void AudioMixer::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) {
    const double position = WrappedPosition(*v, PositionAt(*v, clock));
    v->pitch = std::max(0.0f, pitch);
    BeginSegment(*v, position);
  }
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice); v && v->loop != loop) {
    const double position = WrappedPosition(*v, PositionAt(*v, clock));
    v->loop = loop;
    BeginSegment(*v, position);
  }
}

void AudioMixer::SetGroupVolume(VoiceGroup group, float volume) { groupVolumes[group] = volume; }

float AudioMixer::GroupVolume(VoiceGroup group) const {
  auto it = groupVolumes.find(group);
  return it == groupVolumes.end() ? 1.0f : it->second;
}

void AudioMixer::Advance(std::chrono::nanoseconds step) {
  if (step.count() <= 0) return;
  const std::int64_t target = clock + step.count();
  const std::int64_t due = FramesBefore(target) - renderedFrames;
  if (due > 0) {
    if (output == AudioOutput::Device) {
      // Mixed before the voices that end in this step are dropped, so their last frames sound.
      scratch.resize(static_cast<size_t>(kDeviceFrames) * kChannels);
      for (std::int64_t left = due; left > 0;) {
        const int n = static_cast<int>(std::min<std::int64_t>(left, kDeviceFrames));
        Render(scratch.data(), n);
        ring->Push(scratch.data(), n);
        left -= n;
      }
    } else {
      renderedFrames += due;
    }
  }
  clock = target;
  std::erase_if(voices, [&](const Voice& v) { return clock >= v.endNs; });
}

void AudioMixer::RenderVoice(const Voice& v, float* out, int frames) {
  const AudioClip& clip = *v.clip;
  const int length = clip.samples();
  if (length <= 0) return;
  const float* pcm = clip.Data().data();
  const bool stereo = clip.channels() == 2;
  const float gain = v.volume * GroupVolume(v.group) * masterVolume;
  // Output frame k sounds at k / 44100 s on the mixer's clock.
  const double startFrame = static_cast<double>(v.segmentNs) * AudioClip::kFrequency / kNsPerSecond;
  for (int i = 0; i < frames; ++i) {
    const double t = std::max(0.0, static_cast<double>(renderedFrames + i) - startFrame);
    double pos = v.basePosition + t * v.pitch;
    if (v.loop) {
      pos = std::fmod(pos, static_cast<double>(length));
    } else if (pos >= length) {
      break;
    }
    const int i0 = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i0);
    const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
    float l, r;
    if (stereo) {
      l = pcm[2 * i0] + (pcm[2 * i1] - pcm[2 * i0]) * frac;
      r = pcm[2 * i0 + 1] + (pcm[2 * i1 + 1] - pcm[2 * i0 + 1]) * frac;
    } else {
      l = r = pcm[i0] + (pcm[i1] - pcm[i0]) * frac;
    }
    out[2 * i] += l * gain;
    out[2 * i + 1] += r * gain;
  }
}

void AudioMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
  for (const Voice& v : voices) RenderVoice(v, out, frames);
  for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  renderedFrames += frames;
}

}  // namespace engine
