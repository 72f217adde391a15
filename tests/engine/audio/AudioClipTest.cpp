#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A 16-bit PCM WAV file in memory.
std::vector<std::uint8_t> Wav(int rate, int channels, const std::vector<std::int16_t>& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  // Sized once and filled in place: growing the vector piece by piece trips g++ 12's
  // stringop-overflow check at -O2 and above.
  std::vector<std::uint8_t> out(44 + dataBytes);
  size_t at = 0;
  auto put = [&](const void* p, size_t n) {
    std::memcpy(out.data() + at, p, n);
    at += n;
  };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  u32(36 + dataBytes);
  put("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  put("data", 4);
  u32(dataBytes);
  put(samples.data(), dataBytes);
  return out;
}

TEST(AudioClip, LoadsWavConvertedToTheMixerFormat) {
  const struct {
    int rate;
    int channels;
    int frames;
  } cases[] = {{44100, 1, 4410}, {22050, 1, 2205}, {48000, 2, 4800}};
  for (const auto& c : cases) {
    std::vector<std::int16_t> pcm(static_cast<size_t>(c.frames * c.channels), 16384);
    if (c.channels == 2)
      for (size_t i = 1; i < pcm.size(); i += 2) pcm[i] = -16384;
    const auto bytes = Wav(c.rate, c.channels, pcm);
    const auto clip = AudioClip::LoadWavFromMemory(bytes.data(), bytes.size(), "tone");
    ASSERT_TRUE(clip) << c.rate;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_NEAR(clip->length(), 0.1f, 0.002f) << c.rate;
    EXPECT_NEAR(clip->Data()[static_cast<size_t>(clip->channels()) * 100], 0.5f, 0.01f);
    if (c.channels == 2) { EXPECT_NEAR(clip->Data()[201], -0.5f, 0.01f); }
  }
}

TEST(AudioClip, BadFilesAreNullWithAWarning) {
  LogCapture log;
  const char junk[] = "RIFF\x10\0\0\0WAVEjunkjunk";
  EXPECT_EQ(AudioClip::LoadWavFromMemory(junk, sizeof junk, "junk"), nullptr);
  EXPECT_EQ(AudioClip::LoadWav("/nonexistent/folder/missing.wav"), nullptr);
  EXPECT_EQ(AudioClip::Create("quad", 4, std::vector<float>(16)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3) << log.Dump();
  EXPECT_TRUE(log.Contains("\"missing\""));
}

}  // namespace
}  // namespace engine
