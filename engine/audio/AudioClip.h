#pragma once
// Sound data in the mixer's format: PCM at 44100 Hz, mono or stereo, interleaved. A clip read
// from 16-bit samples at that rate keeps them as 16-bit samples (half the memory of floats; the mixer turns
// each into the float SDL's conversion gives, v / 32768); others hold floats.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;

  // Interleaved samples; channels is 1 or 2. Anything else is refused (null and a warning).
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<float> data);
  // Interleaved 16-bit samples, kept as they are.
  static std::shared_ptr<AudioClip> Create16(std::string name, int channels, std::vector<std::int16_t> data);
  // A WAV file in any format SDL reads, converted to the mixer's format (more than two channels
  // are mixed down to stereo; a 16-bit file at 44100 Hz stays 16-bit). A missing or unreadable file is null and a
  // warning.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name = "");
  static std::shared_ptr<AudioClip> LoadWavFromMemory(const void* bytes, std::size_t size, std::string name);

  const std::string& name() const { return clipName; }
  // Seconds.
  float length() const { return static_cast<float>(frames) / kFrequency; }
  // Sample frames per channel.
  int samples() const { return frames; }
  int channels() const { return channelCount; }
  int frequency() const { return kFrequency; }
  // 16 for a clip holding 16-bit samples, 32 for floats.
  int bitsPerSample() const { return sixteen ? 16 : 32; }
  // Interleaved sample i (of samples() * channels()) as the mixer hears it, -1 to 1.
  float Sample(std::size_t i) const { return sixteen ? FromSixteen(pcm16[i]) : pcm[i]; }
  // Interleaved samples, samples() * channels() values: one of the two is filled.
  const std::vector<float>& FloatData() const { return pcm; }
  const std::vector<std::int16_t>& Data16() const { return pcm16; }

  static constexpr float kScale16 = 1.0f / 32768.0f;
  // A 16-bit sample as the float SDL's conversion gives.
  static constexpr float FromSixteen(std::int16_t s) { return static_cast<float>(s) * kScale16; }

 private:
  AudioClip(std::string name, int channels, std::vector<float> data, std::vector<std::int16_t> data16);
  std::string clipName;
  int channelCount;
  int frames;
  bool sixteen;
  std::vector<float> pcm;
  std::vector<std::int16_t> pcm16;
};

}  // namespace engine
