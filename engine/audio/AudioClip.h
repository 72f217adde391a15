#pragma once
// Sound data in the mixer's format: float PCM at 44100 Hz, mono or stereo, interleaved.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;

  // Interleaved samples; channels is 1 or 2. Anything else is refused (null and a warning).
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<float> data);
  // A WAV file in any format SDL reads, converted to the mixer's format (more than two channels
  // are mixed down to stereo). A missing or unreadable file is null and a warning.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name = "");
  static std::shared_ptr<AudioClip> LoadWavFromMemory(const void* bytes, std::size_t size, std::string name);

  const std::string& name() const { return clipName; }
  // Seconds.
  float length() const { return static_cast<float>(frames) / kFrequency; }
  // Sample frames per channel.
  int samples() const { return frames; }
  int channels() const { return channelCount; }
  int frequency() const { return kFrequency; }
  // Interleaved, samples() * channels() values.
  const std::vector<float>& Data() const { return pcm; }

 private:
  AudioClip(std::string name, int channels, std::vector<float> data);
  std::string clipName;
  int channelCount;
  int frames;
  std::vector<float> pcm;
};

}  // namespace engine
