#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioRingBuffer.h"
#include "engine/core/Log.h"
#include "engine/render/PixelMemory.h"

namespace engine {
namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr int kDeviceFrames = 1024;

// Output frames that lie wholly before ns: floor(ns * rate / 1e9) without overflowing.
std::int64_t FramesBefore(std::int64_t ns, int rate) {
  return ns / kNsPerSecond * rate + ns % kNsPerSecond * rate / kNsPerSecond;
}

// Where one voice reads the clip for each output frame n: its segment's place plus the clip
// frames passed since the segment began (none before it). The same expression serves the
// sample loop and the search for its span ends, so a span split changes no sample.
struct Reader {
  double base;        // clip frame at the segment's start
  double step;        // clip frames per output frame
  double startFrame;  // output frame (fractional) at which the segment began

  double At(double n) const { return base + std::max(0.0, n - startFrame) * step; }

  // The first output frame in (lo, hi] that reads at or past the threshold, or hi; frame lo reads
  // before it. At() never decreases with n, so an estimate nudged each way is exact.
  std::int64_t FirstAtOrPast(double threshold, std::int64_t lo, std::int64_t hi) const {
    if (step <= 0.0) return hi;
    const double estimate = startFrame + (threshold - base) / step;
    std::int64_t n = estimate >= static_cast<double>(hi)       ? hi
                     : estimate <= static_cast<double>(lo + 1) ? lo + 1
                                                               : static_cast<std::int64_t>(std::ceil(estimate));
    while (n > lo + 1 && At(static_cast<double>(n - 1)) >= threshold) --n;
    while (n < hi && At(static_cast<double>(n)) < threshold) ++n;
    return n;
  }
};

// Mixes output frames [first, first + count) of one voice within one pass of the clip: every
// frame reads below passStart + length, so there is no wrap or end test per sample. The place
// in the pass, position - passStart, is exact (equal to the fmod of a looping place). Work goes
// in chunks through small arrays, one simple loop per stage, so the compiler vectorizes the
// place arithmetic and the gain; only the sample fetches stay scalar.
inline float ToFloat(float s) { return s; }
inline float ToFloat(std::int16_t s) { return AudioClip::FromSixteen(s); }

template <bool Stereo, typename Sample>
void MixSpan(const Reader& r, const Sample* pcm, int length, int wrapTo, double passStart, float gain,
             std::int64_t first, int count, float* out) {
  constexpr int kChunk = 256;
  int index[kChunk];
  float frac[kChunk];
  float left[kChunk];
  float right[kChunk];
  for (int done = 0; done < count; done += kChunk) {
    const int n = std::min(kChunk, count - done);
    const double n0 = static_cast<double>(first + done);
    for (int k = 0; k < n; ++k) {
      const double pos = r.base + std::max(0.0, (n0 + k) - r.startFrame) * r.step - passStart;
      const int i0 = static_cast<int>(pos);
      index[k] = i0;
      frac[k] = static_cast<float>(pos - i0);
    }
    for (int k = 0; k < n; ++k) {
      const int i0 = index[k];
      const int i1 = i0 + 1 < length ? i0 + 1 : wrapTo;
      if constexpr (Stereo) {
        const float l0 = ToFloat(pcm[2 * i0]), l1 = ToFloat(pcm[2 * i1]);
        const float r0 = ToFloat(pcm[2 * i0 + 1]), r1 = ToFloat(pcm[2 * i1 + 1]);
        left[k] = l0 + (l1 - l0) * frac[k];
        right[k] = r0 + (r1 - r0) * frac[k];
      } else {
        const float s0 = ToFloat(pcm[i0]), s1 = ToFloat(pcm[i1]);
        left[k] = s0 + (s1 - s0) * frac[k];
      }
    }
    float* o = out + 2 * static_cast<std::ptrdiff_t>(done);
    for (int k = 0; k < n; ++k) {
      o[2 * k] += left[k] * gain;
      o[2 * k + 1] += (Stereo ? right[k] : left[k]) * gain;
    }
  }
}

void DeviceCallback(void* user, Uint8* stream, int len) {
  auto* ring = static_cast<AudioRingBuffer*>(user);
  ring->Pop(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * AudioMixer::kChannels));
}

}  // namespace

AudioMixer::AudioMixer(AudioOutput requested, int outputRate) : output(AudioOutput::None), rate(outputRate) {
  if (rate <= 0) {
    Log::Warningf("AudioMixer: output rate {} is not usable, using {}", outputRate, AudioClip::kFrequency);
    rate = AudioClip::kFrequency;
  }
  if (requested != AudioOutput::Device) return;
  UsePixelMemoryForSdl();  // before SDL's audio thread can allocate
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::Warningf("Audio is off: {}", SDL_GetError());
    return;
  }
  ring = std::make_unique<AudioRingBuffer>(rate / 2, 2 * kDeviceFrames, kChannels);
  SDL_AudioSpec want{};
  want.freq = rate;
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

std::vector<std::pair<VoiceId, std::shared_ptr<const AudioClip>>> AudioMixer::Voices() const {
  std::vector<std::pair<VoiceId, std::shared_ptr<const AudioClip>>> out;
  out.reserve(voices.size());
  for (const auto& v : voices) out.emplace_back(v.id, v.clip);
  return out;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
  for (Voice& v : voices)
    if (v.id == voice) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const { return const_cast<AudioMixer*>(this)->Find(voice); }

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
  const std::int64_t due = FramesBefore(target, rate) - renderedFrames;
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
  const bool stereo = clip.channels() == 2;
  const float gain = v.volume * GroupVolume(v.group) * masterVolume;
  // Output frame k sounds at k / rate s on the mixer's clock; at the clips' own rate the step is
  // exactly the pitch.
  const Reader r{v.basePosition, static_cast<double>(v.pitch) * AudioClip::kFrequency / rate,
                 static_cast<double>(v.segmentNs) * rate / kNsPerSecond};
  const double clipFrames = length;
  const int wrapTo = v.loop ? 0 : length - 1;
  const std::int64_t end = renderedFrames + frames;
  // One span per pass of the clip: split where the place wraps (a loop) or runs out.
  for (std::int64_t n = renderedFrames; n < end;) {
    const double pos = r.At(static_cast<double>(n));
    double passStart = 0.0;
    if (v.loop) {
      // Whole passes played, exactly: pos - passStart is then what fmod gives.
      passStart = std::floor(pos / clipFrames) * clipFrames;
      while (pos - passStart >= clipFrames) passStart += clipFrames;
      while (pos - passStart < 0.0) passStart -= clipFrames;
    } else if (pos >= clipFrames) {
      break;
    }
    const std::int64_t spanEnd = r.FirstAtOrPast(passStart + clipFrames, n, end);
    const int offset = static_cast<int>(n - renderedFrames);
    const int count = static_cast<int>(spanEnd - n);
    auto mix = [&](const auto* pcm) {
      if (stereo)
        MixSpan<true>(r, pcm, length, wrapTo, passStart, gain, n, count, out + 2 * offset);
      else
        MixSpan<false>(r, pcm, length, wrapTo, passStart, gain, n, count, out + 2 * offset);
    };
    if (clip.bitsPerSample() == 16)
      mix(clip.Data16().data());
    else
      mix(clip.FloatData().data());
    n = spanEnd;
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
