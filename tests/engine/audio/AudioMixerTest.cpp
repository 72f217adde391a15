/*
 * Checks the mixer in two ways: by its clock, which Advance moves and which decides when voices
 * end, and by its sound, which Render writes as interleaved left and right floats. Play returns an
 * id through which a voice is queried and changed, and voices can share a group that is asked
 * about or stopped as one. Clips are made in code: silence where only time matters, sines to
 * measure pitch, and noise where each sample must be right. The strictest test compares the output
 * exactly with a plain per-frame calculation, both in one block and in uneven pieces.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

using std::chrono::nanoseconds;

// Rounds to the nearest frame, so 1.5 s gives 66150 frames and not one fewer through a float
// error.
std::shared_ptr<AudioClip> Silence(float seconds, int channels = 1) {
  const auto frames = static_cast<size_t>(std::lround(seconds * AudioClip::kFrequency));
  return AudioClip::Create("silence", channels, std::vector<float>(frames * static_cast<size_t>(channels), 0.0f));
}

std::shared_ptr<AudioClip> Sine(int periodFrames, int frames) {
  std::vector<float> data(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i)
    data[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / periodFrames));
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
    // Time is the place in the clip, not the time since Play, so at pitch 2 it runs twice as fast
    // as the steps. Once the voice has ended it reads 0.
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
  // 999 ms at half speed add 0.4995 s to the 0.5 s already reached. The last millisecond then
  // brings the place to the clip's end.
  EXPECT_NEAR(mixer.Time(voice), 0.9995f, 1e-5);
  mixer.Advance(nanoseconds(1'000'000));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Sets up three voices on one clock: the first plays from 0 to 0.5 s, the other, in a different
// group, from 0 to 5 s, and the second from 0.25 to 1.25 s. Members are initialised in the order
// they are declared, so the mixer must stay above the voices that it plays.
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
  // The group counts as playing while at least one of its voices does, even though the first has
  // ended.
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

TEST_F(GroupTest, VoicesListWhatSoundsInTheOrderItBegan) {
  auto ids = [this] {
    std::vector<VoiceId> out;
    for (const auto& [id, clip] : mixer.Voices()) {
      EXPECT_TRUE(clip);
      out.push_back(id);
    }
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<VoiceId>{first, other, second}));
  mixer.Advance(nanoseconds(250'000'000));  // the first has ended
  EXPECT_EQ(ids(), (std::vector<VoiceId>{other, second}));
  mixer.Stop(other);
  EXPECT_EQ(ids(), std::vector<VoiceId>{second});
  // Only the second voice's clip is 1 s long, so this shows that the list pairs the id with its
  // own clip.
  EXPECT_FLOAT_EQ(mixer.Voices()[0].second->length(), 1.0f);
}

TEST(AudioMixer, ALoopDoesNotEndAndItsTimeWraps) {
  AudioMixer mixer;
  const VoiceId voice = mixer.Play(Silence(1.5f), {.loop = true});
  for (int i = 0; i < 1000; ++i) mixer.Advance(nanoseconds(10'000'000));  // 10 s
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_NEAR(mixer.Time(voice), 1.0f, 1e-4);  // 10 s mod 1.5 s
  mixer.SetLoop(voice, false);                 // the current pass finishes
  // Looping was switched off at 1.0 s into the 1.5 s clip, so 0.5 s remain: 499 ms leave it
  // playing and one more ends it.
  mixer.Advance(nanoseconds(499'000'000));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Advance(nanoseconds(1'000'000));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Upward crossings of zero, for the period of a rendered sine.
std::vector<double> Crossings(const std::vector<float>& stereo) {
  std::vector<double> at;
  // Reads the left channel only. A step from below zero to zero or above is one crossing, placed
  // between the two frames by a straight line: from -1 to 3 it lies 1/4 of a frame after the
  // first.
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
    // The slowest case, a period of 200, still crosses about 19 times in 4000 frames. Dividing the
    // whole span by the number of gaps averages out the small error of each crossing.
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
  // This is the left value of output frame 1998, which reads clip frame 3996, where the sine isn't
  // zero. The voice is therefore still heard just before its end.
  EXPECT_NE(out[2 * 1999 - 2], 0.0f);
  for (int i = 2000; i < 3000; ++i) ASSERT_EQ(out[2 * static_cast<size_t>(i)], 0.0f) << i;
}

TEST(AudioMixer, InterpolatesBetweenSamplesAndMixesVoices) {
  std::vector<float> ramp(100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.01f * static_cast<float>(i);
  const auto clip = AudioClip::Create("ramp", 1, ramp);
  std::vector<float> lr(200);
  for (size_t i = 0; i < 100; ++i) lr[2 * i] = 0.25f, lr[2 * i + 1] = -0.25f;
  // Both voices start together. At pitch 0.5 output frame k reads the ramp at k / 2, which is
  // 0.005 * k, and the constant stereo clip adds 0.25 on the left and takes 0.25 away on the
  // right.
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

// Noise, so a sample read from the wrong place or mixed with the wrong weight shows.
std::shared_ptr<AudioClip> Noise(int frames, int channels) {
  std::vector<float> data(static_cast<size_t>(frames * channels));
  std::uint32_t x = 12345;
  for (float& d : data) {
    x = x * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, and dividing by 2^24 gives values from -0.5 to just
    // below 0.5.
    d = static_cast<float>(x >> 8) / 16777216.0f - 0.5f;
  }
  return AudioClip::Create("noise", channels, std::move(data));
}

// The same as 16-bit samples, the full range.
std::shared_ptr<AudioClip> Noise16(int frames, int channels) {
  std::vector<std::int16_t> data(static_cast<size_t>(frames * channels));
  std::uint32_t x = 12345;
  for (std::int16_t& d : data) {
    x = x * 1664525u + 1013904223u;
    d = static_cast<std::int16_t>(static_cast<std::int32_t>(x >> 16) - 32768);
  }
  return AudioClip::Create16("noise", channels, std::move(data));
}

// What one voice's output frames are: the clip read at start + (frame time - play time) * pitch
// clip frames, wrapped by fmod when looping and silent past the end, linearly interpolated.
std::vector<float> Expected(const AudioClip& clip, const VoiceSettings& s, std::int64_t playNs, int rate,
                            std::int64_t firstFrame, int frames) {
  std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
  const int length = clip.samples();
  // From here on positions are in clip frames. A start time past the end is held at the end, where
  // a looping voice goes back to frame 0 and a plain one is silent from its first frame.
  double base = std::clamp(static_cast<double>(s.startTime) * AudioClip::kFrequency, 0.0, static_cast<double>(length));
  if (s.loop && base >= length) base = 0.0;
  // Kept as a fraction, since a voice may start between output frames: 10,000,011 ns at 44100 Hz
  // is about frame 441.0005.
  const double startFrame = static_cast<double>(playNs) * rate / 1'000'000'000;
  const double step = static_cast<double>(std::max(0.0f, s.pitch)) * AudioClip::kFrequency / rate;
  for (int i = 0; i < frames; ++i) {
    // An output frame earlier than the start gets 0 elapsed frames, so it reads the start position
    // and never a place before it.
    double pos = base + std::max(0.0, static_cast<double>(firstFrame + i) - startFrame) * step;
    if (s.loop) {
      // The remainder copes with several passes in one step: with 3 frames and pitch 7.5, output
      // frame 1 is at 7.5, which wraps to 1.5.
      pos = std::fmod(pos, static_cast<double>(length));
    } else if (pos >= length) {
      // The step is never negative, so once a frame is past the end all later ones are too, and
      // they keep the zeros they were made with.
      break;
    }
    const int i0 = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i0);
    // The neighbour after the last frame is frame 0 in a loop and the last frame itself otherwise.
    // At 2.5 in a looped 3-frame clip the value is halfway between frames 2 and 0.
    const int i1 = i0 + 1 < length ? i0 + 1 : (s.loop ? 0 : i0);
    for (int c = 0; c < 2; ++c) {
      // A mono clip gives its one channel to both sides; in a stereo clip frame i0 begins at value
      // 2 * i0.
      const int ch = clip.channels() == 2 ? c : 0, n = clip.channels();
      const float s0 = clip.Sample(static_cast<size_t>(n * i0 + ch)),
                  s1 = clip.Sample(static_cast<size_t>(n * i1 + ch));
      // The results are compared for equality, so the order of these float operations matters. An
      // equivalent formula may round differently and fail the test.
      const float v = s0 + (s1 - s0) * frac;
      out[2 * static_cast<size_t>(i) + static_cast<size_t>(c)] = 0.0f + v * s.volume;
    }
  }
  return out;
}

TEST(AudioMixer, BlocksSplitAtLoopPointsAndEndsGiveTheSamplesOfThePlace) {
  const struct {
    const char* name;
    int clipFrames, channels;
    VoiceSettings settings;
    std::int64_t playNs;  // the mixer's clock when the voice starts
    int rate;
  } cases[] = {
      {"loop, mono", 1000, 1, {.volume = 0.5f, .pitch = 1.37f, .loop = true}, 0, 44100},
      {"loop, stereo", 777, 2, {.volume = 0.5f, .pitch = 0.73f, .loop = true}, 0, 44100},
      {"loop from a start time", 500, 1, {.volume = 0.5f, .pitch = 1.0f, .loop = true, .startTime = 0.01f}, 0, 44100},
      {"end mid-block", 3000, 2, {.volume = 0.5f, .pitch = 1.9f, .startTime = 0.02f}, 0, 44100},
      {"several wraps a frame", 3, 1, {.volume = 0.5f, .pitch = 7.5f, .loop = true}, 0, 44100},
      {"one-frame clip", 1, 2, {.volume = 0.5f, .pitch = 0.5f, .loop = true}, 0, 44100},
      {"held at pitch 0", 100, 1, {.volume = 0.5f, .pitch = 0.0f, .startTime = 0.001f}, 0, 44100},
      {"started between frames", 2000, 1, {.volume = 0.5f, .pitch = 1.21f, .loop = true}, 10'000'011, 44100},
      {"ends before a late start", 400, 1, {.volume = 0.5f, .pitch = 2.5f}, 7'000'003, 44100},
      {"48 kHz, loop", 1000, 2, {.volume = 0.5f, .pitch = 1.13f, .loop = true}, 0, 48000},
      {"48 kHz, end", 2500, 1, {.volume = 0.5f, .pitch = 0.9f}, 3'333'333, 48000},
  };
  // The sizes add up to the 7000 frames of the single block. If you change one, keep the sum,
  // since the buffers and the comparison rely on it.
  const int chunks[] = {1, 333, 735, 2, 1024, 4000, 905};  // 7000 frames
  for (const auto& c : cases)
    for (const bool sixteen : {false, true}) {
      const auto clip = sixteen ? Noise16(c.clipFrames, c.channels) : Noise(c.clipFrames, c.channels);
      // Both mixers get the same clock, clip and settings, so a difference between them can come
      // only from where the blocks are split.
      AudioMixer whole(AudioOutput::None, c.rate), pieces(AudioOutput::None, c.rate);
      whole.Advance(nanoseconds(c.playNs));
      pieces.Advance(nanoseconds(c.playNs));
      whole.Play(clip, c.settings);
      pieces.Play(clip, c.settings);
      // Taken after Advance, which already counts output frames, so it tells which frame of the
      // output the next Render begins with.
      const std::int64_t first = whole.RenderedFrames();
      const auto want = Expected(*clip, c.settings, c.playNs, c.rate, first, 7000);
      std::vector<float> a(2 * 7000), b(2 * 7000);
      whole.Render(a.data(), 7000);
      // Each piece continues where the one before ended; the offset is doubled because a frame is
      // two floats.
      for (int done = 0; const int n : chunks) {
        pieces.Render(b.data() + 2 * done, n);
        done += n;
      }
      for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(a[i], want[i]) << c.name << (sixteen ? ", 16-bit" : "") << ", one block, value " << i;
        ASSERT_EQ(b[i], want[i]) << c.name << (sixteen ? ", 16-bit" : "") << ", in pieces, value " << i;
      }
    }
}

TEST(AudioMixer, AnOutputRateOf48kHzResamplesClipsAndCountsFramesAtThatRate) {
  AudioMixer mixer(AudioOutput::None, 48000);
  EXPECT_EQ(mixer.OutputRate(), 48000);
  mixer.Play(Sine(100, 44100), {.volume = 0.5f});
  std::vector<float> out(2 * 4000);
  mixer.Render(out.data(), 4000);
  const auto at = Crossings(out);
  ASSERT_GE(at.size(), 10u);
  // The clip's 100-frame period lasts 48000 / 44100 times as many output frames, about 108.84. A
  // mixer that ignored its rate would give 100.
  EXPECT_NEAR((at.back() - at.front()) / static_cast<double>(at.size() - 1), 100.0 * 48000 / 44100, 0.05);
  // Time and the end follow the engine clock, whatever the rate.
  const VoiceId voice = mixer.Play(Silence(1.5f), {.pitch = 2.0f});
  // 1.5 s at pitch 2 takes 0.75 s, and this is one nanosecond less.
  mixer.Advance(nanoseconds(749'999'999));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_NEAR(mixer.Time(voice), 1.5f, 1e-5);
  mixer.Advance(nanoseconds(1));
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(AudioMixer().OutputRate(), 44100);
}

TEST(AudioMixer, AHeadlessSecondCountsTheOutputRatesFrames) {
  const struct {
    int asked, rate;
    int warnings;
  } cases[] = {{44100, 44100, 0}, {48000, 48000, 0}, {0, 44100, 1}, {-5, 44100, 1}};
  // A rate of zero or below is replaced by 44100 with one warning, and the mixer still works.
  for (const auto& c : cases) {
    LogCapture log;
    AudioMixer mixer(AudioOutput::None, c.asked);
    EXPECT_EQ(mixer.OutputRate(), c.rate) << c.asked;
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.asked;
    // 60 of these steps are 20 ns more than a second, far less than one output frame, so the count
    // is exactly the rate. Rounding each step to whole frames by itself could drift away from it.
    for (int i = 0; i < 60; ++i) mixer.Advance(nanoseconds(16'666'667));
    EXPECT_EQ(mixer.RenderedFrames(), c.rate) << c.asked;
  }
}

TEST(AudioMixer, PlaysThroughADeviceWhenOneOpens) {
  AudioMixer mixer(AudioOutput::Device);
  // Output tells what was really opened, which may differ from what was asked for, so a machine
  // without sound skips the test.
  if (mixer.Output() != AudioOutput::Device) GTEST_SKIP() << "no audio device here";
  const VoiceId voice = mixer.Play(Sine(100, 44100), {.loop = true});
  for (int i = 0; i < 60; ++i) mixer.Advance(nanoseconds(16'666'667));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  // The count follows the steps given to Advance here too, however fast the loop runs in real
  // time.
  EXPECT_EQ(mixer.RenderedFrames(), 44100);
}

TEST(AudioMixer, NullClipIsRefused) {
  LogCapture log;
  AudioMixer mixer;
  // 0 is the id that stands for no voice, which is also why the group fixture starts its second
  // voice at 0.
  EXPECT_EQ(mixer.Play(nullptr), 0u);
  EXPECT_EQ(mixer.VoiceCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
