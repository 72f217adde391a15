/*
 * Builds WAV files in memory, loads them as clips and checks format, length and sample values. A
 * clip already at the mixer's rate must stay 16-bit, while one that needs resampling becomes
 * 32-bit floats. To show that the storage makes no difference to the sound, the same samples are
 * also converted by SDL alone, and both clips go through the mixer and are compared value by
 * value. Input that can't be used must give null and a warning.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioMixer.h"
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
  // Copies bytes as they lie in memory, so the header's numbers come out little-endian, as WAV
  // wants, only on a little-endian machine.
  auto put = [&](const void* p, size_t n) {
    std::memcpy(out.data() + at, p, n);
    at += n;
  };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  // The RIFF size leaves out its own tag and the size field: 44 header bytes less 8 is 36.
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
    // Each frame count is a tenth of a second at its rate, so one expected length serves all
    // three.
    int frames;
  } cases[] = {{44100, 1, 4410}, {22050, 1, 2205}, {48000, 2, 4800}};
  for (const auto& c : cases) {
    // 16384 of 32768 is half of full scale, read back as 0.5. In stereo the odd positions, the
    // right channel, get the negative, so swapped or merged channels show.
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
    EXPECT_EQ(clip->bitsPerSample(), c.rate == 44100 ? 16 : 32) << c.rate;
    // Frame 100 is well inside the clip, away from the edges where a resampler's output may not
    // have settled.
    EXPECT_NEAR(clip->Sample(static_cast<size_t>(clip->channels()) * 100), 0.5f, 0.01f);
    if (c.channels == 2) { EXPECT_NEAR(clip->Sample(201), -0.5f, 0.01f); }
  }
}

// The clip as the mixer held it before 16-bit clips stayed 16-bit: SDL's conversion to floats.
std::shared_ptr<AudioClip> AsFloats(int rate, int channels, const std::vector<std::int16_t>& samples) {
  SDL_AudioCVT cvt;
  EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                              static_cast<Uint8>(channels), AudioClip::kFrequency),
            0);
  // SDL converts in place and may need len_mult times the input's size on the way, so the buffer
  // is made for the largest stage, not for the result. The bytes that count afterwards are
  // len_cvt.
  std::vector<Uint8> work(samples.size() * 2 * static_cast<size_t>(cvt.len_mult) + 16);
  std::memcpy(work.data(), samples.data(), samples.size() * 2);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(samples.size() * 2);
  EXPECT_GE(SDL_ConvertAudio(&cvt), 0);
  std::vector<float> data(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
  std::memcpy(data.data(), work.data(), data.size() * sizeof(float));
  return AudioClip::Create("floats", channels, std::move(data));
}

std::vector<float> Mixed(const std::shared_ptr<AudioClip>& clip, float pitch) {
  AudioMixer mixer;
  // Looping keeps the voice sounding for all 6000 frames. At pitch 1 a 3000-frame clip is read
  // twice, so the join is compared too.
  mixer.Play(clip, {.volume = 0.8f, .pitch = pitch, .loop = true});
  std::vector<float> out(2 * 6000);
  mixer.Render(out.data(), 6000);
  return out;
}

// Full-range noise: a sample misread, misscaled or clipped shows.
TEST(AudioClip, A16BitWavMixesExactlyAsItsFloatConversionDid) {
  const struct {
    int rate, channels;
    float pitch;
    int bits;  // a resampled clip is floats, as before (the resampler overshoots full scale)
  } cases[] = {
      {44100, 1, 1.0f, 16}, {44100, 2, 1.37f, 16}, {44100, 1, 0.61f, 16}, {22050, 1, 0.8f, 32}, {48000, 2, 1.0f, 32}};
  for (const auto& c : cases) {
    std::vector<std::int16_t> pcm(static_cast<size_t>(3000 * c.channels));
    std::uint32_t x = 99;
    for (std::int16_t& v : pcm) {
      // Unsigned overflow wraps by definition, so the sequence is the same on every run. The top
      // 16 bits less 32768 cover -32768 to 32767.
      x = x * 1664525u + 1013904223u;
      v = static_cast<std::int16_t>(static_cast<std::int32_t>(x >> 16) - 32768);
    }
    const auto bytes = Wav(c.rate, c.channels, pcm);
    const auto clip = AudioClip::LoadWavFromMemory(bytes.data(), bytes.size(), "noise");
    const auto before = AsFloats(c.rate, c.channels, pcm);
    ASSERT_TRUE(clip && before);
    ASSERT_EQ(clip->bitsPerSample(), c.bits) << c.rate;
    ASSERT_EQ(clip->samples(), before->samples()) << c.rate;
    const auto now = Mixed(clip, c.pitch), was = Mixed(before, c.pitch);
    // Equality is exact on purpose: a tolerance would hide a slightly different scale factor.
    for (size_t i = 0; i < now.size(); ++i) ASSERT_EQ(now[i], was[i]) << c.rate << " value " << i;
  }
}

TEST(AudioClip, BadFilesAreNullWithAWarning) {
  LogCapture log;
  const char junk[] = "RIFF\x10\0\0\0WAVEjunkjunk";
  EXPECT_EQ(AudioClip::LoadWavFromMemory(junk, sizeof junk, "junk"), nullptr);
  EXPECT_EQ(AudioClip::LoadWav("/nonexistent/folder/missing.wav"), nullptr);
  // Four channels are refused; the other clips here have one or two.
  EXPECT_EQ(AudioClip::Create("quad", 4, std::vector<float>(16)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3) << log.Dump();
  // The warning names the file without its folder or extension.
  EXPECT_TRUE(log.Contains("\"missing\""));
}

}  // namespace
}  // namespace engine
