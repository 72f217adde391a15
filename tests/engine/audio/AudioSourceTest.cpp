/*
 * Checks when an AudioSource counts as playing, how many mixer voices it holds and how loud they
 * come out. The fixture starts a world whose scene holds one speaker; a test calls the source,
 * usually steps engine time, then reads the source or the mixer. The clips hold one constant
 * level, so a rendered sample shows the applied gain directly.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Sixty-four steps make exactly 1,000,000,000 ns, so the clip lengths here fall on whole steps
// (0.5 s is 32) and a test can check both the step before an end and the end itself.
constexpr std::int64_t kStep = 15'625'000;  // 1/64 s: 0.75 s is exactly 48 frames

std::shared_ptr<AudioClip> Constant(float seconds, float level = 1.0f) {
  const auto frames = static_cast<size_t>(std::lround(seconds * AudioClip::kFrequency));
  return AudioClip::Create("constant", 1, std::vector<float>(frames, level));
}

struct AudioFixture : ::testing::Test {
  AudioSource* source = nullptr;
  TestWorld world{TestWorld::Options{.stepNs = kStep}};

  void SetUp() override {
    world.StartWithScene("Main", [this] {
      auto* go = GameObject::Create("Speaker");
      source = go->AddComponent<AudioSource>();
    });
  }
  AudioMixer& Mixer() { return AudioSystem::Mixer(); }
};

TEST_F(AudioFixture, AClipAtPitchTwoPlaysHalfItsLengthOfEngineTime) {
  source->SetClip(Constant(1.5f));
  source->SetPitch(2.0f);
  source->Play();
  EXPECT_TRUE(source->isPlaying()) << "playing from the call";
  world.Step(47);
  EXPECT_TRUE(source->isPlaying());
  // time() counts clip seconds, not engine seconds: 47 steps at pitch 2 give 94/64 = 1.46875 s of
  // the 1.5 s clip.
  EXPECT_NEAR(source->time(), 2.0 * 47 / 64.0, 1e-4);
  world.Step(1);  // 48 frames = 0.75 s
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioFixture, OverlappingOneShotsKeepTheSourcePlayingUntilTheLastEnds) {
  source->PlayOneShot(Constant(0.5f));
  EXPECT_TRUE(source->isPlaying()) << "a one-shot counts from the call";
  world.Step(16);  // 0.25 s
  source->PlayOneShot(Constant(0.5f));
  EXPECT_EQ(Mixer().VoiceCount(), 2);
  world.Step(16);  // the first ends at 0.5 s
  EXPECT_EQ(Mixer().VoiceCount(), 1);
  EXPECT_TRUE(source->isPlaying());
  world.Step(15);
  EXPECT_TRUE(source->isPlaying());
  world.Step(1);  // the second ends at 0.75 s
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioFixture, EveryWayOfSilencingASourceEndsItsClipAndItsOneShots) {
  struct Case {
    const char* what;
    std::function<void(AudioSource*)> silence;
  };
  const Case cases[] = {
      {"Stop", [](AudioSource* s) { s->Stop(); }},
      {"disabling the source", [](AudioSource* s) { s->SetEnabled(false); }},
      {"deactivating its object", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
      {"destroying the source", [](AudioSource* s) { Destroy(s); }},
      {"destroying its object", [](AudioSource* s) { Destroy(s->gameObject()); }},
  };
  for (const auto& c : cases) {
    AudioSource* s = GameObject::Create(c.what)->AddComponent<AudioSource>();
    s->SetClip(Constant(10.0f));
    // Looping and the long clips rule out a natural end within the two steps, so a drop in voices
    // comes from the silencing alone.
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(Constant(5.0f));
    s->PlayOneShot(Constant(5.0f));
    world.Step();
    ASSERT_EQ(Mixer().VoiceCount(), 3) << c.what;
    c.silence(s);
    // Destroy() takes effect at the end of a frame, so the voices are counted only after a step.
    world.Step();
    EXPECT_EQ(Mixer().VoiceCount(), 0) << c.what;
  }
}

TEST_F(AudioFixture, ACopyPlaysApartFromItsOriginal) {
  // Otherwise the copy would start its clip on being enabled, and isPlaying() could not show that
  // playback state stays behind.
  source->playOnAwake = false;
  source->SetClip(Constant(2.0f));
  source->SetVolume(0.5f);
  source->Play();
  AudioSource* copy = Instantiate(source);
  EXPECT_FALSE(copy->isPlaying()) << "what the original plays is not copied";
  copy->Play();
  copy->Stop();
  EXPECT_TRUE(source->isPlaying()) << "the copy has its own voices";
  EXPECT_EQ(copy->volume(), 0.5f);
}

TEST_F(AudioFixture, TheSourceVolumeScalesOneShotsAndFollowsChanges) {
  source->SetVolume(0.5f);
  source->PlayOneShot(Constant(1.0f), 0.5f);
  float out[2];
  // The gain is 1.0 * 0.5 * 0.5 = 0.25. Once the source volume is 1 the same running one-shot
  // gives 0.5, so the volume is not fixed when the shot begins.
  Mixer().Render(out, 1);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  source->SetVolume(1.0f);
  Mixer().Render(out, 1);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST_F(AudioFixture, PlayingAnInactiveSourceOrNoClipIsRefusedWithAWarning) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "no clip"));
  source->SetClip(Constant(1.0f));
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(Constant(1.0f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "disabled"));
}

TEST_F(AudioFixture, PlayOnAwakePlaysTheClipWhenTheSourceIsEnabled) {
  auto* go = GameObject::Create("Music");
  // Inactive first, so enabling waits until the clip is set; on an active object the source would
  // be enabled while it still had none.
  go->SetActive(false);
  auto* music = go->AddComponent<AudioSource>();
  music->SetClip(Constant(1.0f));
  EXPECT_FALSE(music->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace engine
