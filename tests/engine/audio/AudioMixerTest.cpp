#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

using std::chrono::nanoseconds;

std::shared_ptr<AudioClip> Silence(float seconds, int channels = 1) {
  const auto frames = static_cast<size_t>(std::lround(seconds * AudioClip::kFrequency));
  return AudioClip::Create("silence", channels, std::vector<float>(frames * static_cast<size_t>(channels), 0.0f));
}

std::shared_ptr<AudioClip> Sine(int periodFrames, int frames) {
  std::vector<float> data(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / periodFrames));
  return AudioClip::Create("sine", 1, std::move(data));
}

struct EndCase {
  std::int64_t stepNs;
  int lastPlayingStep;  // still playing after this many steps, stopped after one more
};

TEST(AudioMixer, ASoundEndsOnceLengthOverPitchHasElapsed) {
  const auto clip = Silence(1.5f);
  ASSERT_EQ(clip->samples(), 66150);
  // 0.75 s of steps ends it: at 10 ms, 74 steps (0.74 s) play and the 75th ends; at 1/64 s
  // the 48th lands exactly on 0.75 s; at the default frame step, 45 steps pass 0.75 s by 15 ns.
  const EndCase cases[] = {{10'000'000, 74}, {15'625'000, 47}, {16'666'667, 44}};
  for (const auto& c : cases) {
    AudioMixer mixer;
    const VoiceId voice = mixer.Play(clip, {.pitch = 2.0f});
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "playing from the call";
    for (int i = 0; i < c.lastPlayingStep; ++i) mixer.Advance(nanoseconds(c.stepNs));
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "step " << c.stepNs;
    EXPECT_NEAR(mixer.Time(voice), 2.0 * c.lastPlayingStep * c.stepNs / 1e9, 1e-4);
    mixer.Advance(nanoseconds(c.stepNs));
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "step " << c.stepNs;
    EXPECT_EQ(mixer.Time(voice), 0.0f);
  }
}

TEST(AudioMixer, PitchChangeMidwayKeepsThePlaceAndMovesTheEnd) {
  AudioMixer mixer;
  const VoiceId voice = mixer.Play(Silence(1.0f), {.startTime = 0.25f});
  mixer.Advance(nanoseconds(250'000'000));
  EXPECT_NEAR(mixer.Time(voice), 0.5f, 1e-6);
  mixer.SetPitch(voice, 0.5f);  // 0.5 s of clip left at half speed: 1 s more
  mixer.Advance(nanoseconds(999'000'000));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_NEAR(mixer.Time(voice), 0.9995f, 1e-5);
  mixer.Advance(nanoseconds(1'000'000));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

class GroupTest : public ::testing::Test {
 protected:
  static constexpr VoiceGroup kSource = 7;
  AudioMixer mixer;
  VoiceId first = mixer.Play(Silence(0.5f), {.group = kSource});
  VoiceId other = mixer.Play(Silence(5.0f), {.group = 8});
  VoiceId second = 0;
  void SetUp() override {
    mixer.Advance(nanoseconds(250'000'000));
    second = mixer.Play(Silence(1.0f), {.volume = 0.3f, .group = kSource});  // overlaps the first
  }
};

TEST_F(GroupTest, OverlappingOneShotsBothEnd) {
  mixer.Advance(nanoseconds(250'000'000));
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_TRUE(mixer.IsGroupPlaying(kSource));
  mixer.Advance(nanoseconds(749'999'999));  // the second ends 1 s after it began, at 1.25 s
  EXPECT_TRUE(mixer.IsPlaying(second));
  mixer.Advance(nanoseconds(1));
  EXPECT_FALSE(mixer.IsPlaying(second));
  EXPECT_FALSE(mixer.IsGroupPlaying(kSource));
  EXPECT_TRUE(mixer.IsPlaying(other));
}

TEST_F(GroupTest, StoppingTheGroupEndsAllItsVoicesOnly) {
  mixer.StopGroup(kSource);
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_FALSE(mixer.IsPlaying(second));
  EXPECT_FALSE(mixer.IsGroupPlaying(kSource));
  EXPECT_TRUE(mixer.IsPlaying(other));
  mixer.StopGroup(0);  // no group: stops nothing
  EXPECT_TRUE(mixer.IsPlaying(other));
}

TEST(AudioMixer, ALoopDoesNotEndAndItsTimeWraps) {
  AudioMixer mixer;
  const VoiceId voice = mixer.Play(Silence(1.5f), {.loop = true});
  for (int i = 0; i < 1000; ++i) mixer.Advance(nanoseconds(10'000'000));  // 10 s
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_NEAR(mixer.Time(voice), 1.0f, 1e-4);  // 10 s mod 1.5 s
  mixer.SetLoop(voice, false);  // the current pass finishes
  mixer.Advance(nanoseconds(499'000'000));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Advance(nanoseconds(1'000'000));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Upward crossings of zero, for the period of a rendered sine.
std::vector<double> Crossings(const std::vector<float>& stereo) {
  std::vector<double> at;
  for (size_t i = 1; i < stereo.size() / 2; ++i) {
    const float a = stereo[2 * (i - 1)], b = stereo[2 * i];
    if (a < 0 && b >= 0) at.push_back(static_cast<double>(i - 1) + a / (a - b));
  }
  return at;
}

TEST(AudioMixer, PitchResamplesTheClip) {
  const auto sine = Sine(100, 44100);
  const struct {
    float pitch;
    double period;
  } cases[] = {{1.0f, 100.0}, {2.0f, 50.0}, {0.5f, 200.0}, {1.5f, 100.0 / 1.5}};
  for (const auto& c : cases) {
    AudioMixer mixer;
    mixer.Play(sine, {.volume = 0.5f, .pitch = c.pitch});
    std::vector<float> out(2 * 4000);
    mixer.Render(out.data(), 4000);
    const auto at = Crossings(out);
    ASSERT_GE(at.size(), 10u);
    EXPECT_NEAR((at.back() - at.front()) / static_cast<double>(at.size() - 1), c.period, 0.05) << c.pitch;
    float peak = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
      peak = std::max(peak, out[i]);
      EXPECT_EQ(out[i], out[i + 1]) << "mono goes to both sides";
    }
    EXPECT_NEAR(peak, 0.5f, 0.01f) << "volume";
  }
  // At pitch 2 a 4000-frame clip is spent in 2000 output frames, and is silent after.
  AudioMixer mixer;
  mixer.Play(Sine(100, 4000), {.pitch = 2.0f});
  std::vector<float> out(2 * 3000);
  mixer.Render(out.data(), 3000);
  EXPECT_NE(out[2 * 1999 - 2], 0.0f);
  for (int i = 2000; i < 3000; ++i) ASSERT_EQ(out[2 * static_cast<size_t>(i)], 0.0f) << i;
}

TEST(AudioMixer, InterpolatesBetweenSamplesAndMixesVoices) {
  std::vector<float> ramp(100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.01f * static_cast<float>(i);
  const auto clip = AudioClip::Create("ramp", 1, ramp);
  std::vector<float> lr(200);
  for (size_t i = 0; i < 100; ++i) lr[2 * i] = 0.25f, lr[2 * i + 1] = -0.25f;
  AudioMixer mixer;
  mixer.Play(clip, {.pitch = 0.5f});
  mixer.Play(AudioClip::Create("lr", 2, lr));
  std::vector<float> out(2 * 40);
  mixer.Render(out.data(), 40);
  for (int k = 0; k < 40; ++k) {
    EXPECT_NEAR(out[2 * k], 0.005f * k + 0.25f, 1e-6) << k;  // halfway values between ramp samples
    EXPECT_NEAR(out[2 * k + 1], 0.005f * k - 0.25f, 1e-6) << k;
  }
}

TEST(AudioMixer, PlaysThroughADeviceWhenOneOpens) {
  AudioMixer mixer(AudioOutput::Device);
  if (mixer.Output() != AudioOutput::Device) GTEST_SKIP() << "no audio device here";
  const VoiceId voice = mixer.Play(Sine(100, 44100), {.loop = true});
  for (int i = 0; i < 60; ++i) mixer.Advance(nanoseconds(16'666'667));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.RenderedFrames(), 44100);
}

TEST(AudioMixer, NullClipIsRefused) {
  LogCapture log;
  AudioMixer mixer;
  EXPECT_EQ(mixer.Play(nullptr), 0u);
  EXPECT_EQ(mixer.VoiceCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
