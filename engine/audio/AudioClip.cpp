/*
 * Turns WAV data from a file or memory into clips at the mixer's rate, and wraps samples that
 * callers already have. Both loaders open an SDL stream and pass it to Decode, which converts the
 * data in a scratch buffer and ends in Create or Create16. Those two check the channel count
 * before the private constructor trims the data to whole frames. Failures are logged and come back
 * as null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The whole frames of converted bytes as samples.
template <typename T>
std::vector<T> Samples(const std::vector<Uint8>& work, int bytes, int channels) {
  // Rounds down to whole frames: 20 bytes of stereo floats, at 8 bytes a frame, give 2 frames or 4
  // samples.
  const size_t frameBytes = sizeof(T) * static_cast<size_t>(channels);
  std::vector<T> data(static_cast<size_t>(bytes) / frameBytes * static_cast<size_t>(channels));
  std::memcpy(data.data(), work.data(), data.size() * sizeof(T));
  return data;
}

// Must pass before the constructor runs, which divides by the channel count.
bool ChannelsUsable(const std::string& name, int channels) {
  if (channels == 1 || channels == 2) return true;
  Log::Warningf("Audio clip \"{}\" has {} channels; the mixer takes 1 or 2", name, channels);
  return false;
}

std::shared_ptr<AudioClip> Decode(SDL_RWops* rw, const std::string& name, const std::string& where) {
  // Tested here so that both loaders can pass on whatever SDL's open call returned.
  if (!rw) {
    Log::Warningf("Audio clip \"{}\" could not be opened ({}): {}", name, where, SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the stream itself, on failure too, so no path here closes it.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    Log::Warningf("Audio clip \"{}\" is not a readable WAV file ({}): {}", name, where, SDL_GetError());
    return nullptr;
  }
  const int channels = spec.channels >= 2 ? 2 : 1;
  // Resampled clips become floats: a resampler's overshoot past full scale would clip in 16 bits.
  const bool sixteen =
      SDL_AUDIO_BITSIZE(spec.format) == 16 && !SDL_AUDIO_ISFLOAT(spec.format) && spec.freq == AudioClip::kFrequency;
  const SDL_AudioFormat target = sixteen ? AUDIO_S16SYS : AUDIO_F32SYS;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, target, static_cast<Uint8>(channels),
                        AudioClip::kFrequency) < 0) {
    Log::Warningf("Audio clip \"{}\" has a format the mixer cannot convert ({}): {}", name, where, SDL_GetError());
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  // SDL converts in place and may need len_mult times the input along the way, so the buffer is
  // sized for that, not for the result.
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult) + 16);
  std::memcpy(work.data(), buffer, length);
  // The samples now live in work, so the later returns have nothing to free.
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Warningf("Audio clip \"{}\" could not be converted ({}): {}", name, where, SDL_GetError());
    return nullptr;
  }
  // len_cvt is set by the conversion; when none was needed, the input length is the size.
  const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  if (sixteen) return AudioClip::Create16(name, channels, Samples<std::int16_t>(work, bytes, channels));
  return AudioClip::Create(name, channels, Samples<float>(work, bytes, channels));
}

std::string StemOf(const std::string& path) {
  // The folder goes first, so a dot in its name is not taken for an extension: "v1.2/hit" gives
  // "hit", and "sfx/door.open.wav" gives "door.open".
  const size_t slash = path.find_last_of("/\\");
  std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = stem.find_last_of('.');
  return dot == std::string::npos ? stem : stem.substr(0, dot);
}

}  // namespace

// One of the two vectors is expected to be empty. Members initialise in the order the class
// declares them, so frames and sixteen must stay declared before pcm and pcm16, whose initialisers
// move the vectors away. With both empty, the clip counts as float.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> data, std::vector<std::int16_t> data16)
    : clipName(std::move(name)),
      channelCount(channels),
      frames(static_cast<int>(std::max(data.size(), data16.size()) / static_cast<size_t>(channels))),
      sixteen(data.empty() && !data16.empty()),
      pcm(std::move(data)),
      pcm16(std::move(data16)) {
  // Five stereo samples make 2 frames, so the fifth is cut and samples() * channels() matches the
  // stored size.
  const size_t whole = static_cast<size_t>(frames) * static_cast<size_t>(channels);  // drop a torn last frame
  if (sixteen)
    pcm16.resize(whole);
  else
    pcm.resize(whole);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, std::vector<float> data) {
  if (!ChannelsUsable(name, channels)) return nullptr;
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(data), {}));
}

std::shared_ptr<AudioClip> AudioClip::Create16(std::string name, int channels, std::vector<std::int16_t> data) {
  if (!ChannelsUsable(name, channels)) return nullptr;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, {}, std::move(data)));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string name) {
  if (name.empty()) name = StemOf(path);
  return Decode(SDL_RWFromFile(path.c_str(), "rb"), name, path);
}

// SDL reads the caller's memory without copying it, so bytes must stay valid until this returns;
// the clip holds its own samples afterwards. An empty name stays empty, as there is no path to
// take one from.
std::shared_ptr<AudioClip> AudioClip::LoadWavFromMemory(const void* bytes, std::size_t size, std::string name) {
  return Decode(SDL_RWFromConstMem(bytes, static_cast<int>(size)), name, "memory");
}

}  // namespace engine
