/*
 * Exercises the one-shot sound player and the scene music on small WAV files written into the test
 * world's data folder, so names and lengths are known exactly. The files must exist and the
 * resource roots must be set before a scene starts; in the fixture SetUp does both and StartPlayer
 * then builds the scene. Tests send requests to the player and read the outcome from its two audio
 * sources, one for effects and one for voices. The music tests build worlds of their own, since
 * they need a scene list and a table read from JSON.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Scripts/Shell/Audio/BackgroundMusic.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/ShellResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

namespace fs = std::filesystem;

namespace {

// Writes a mono 16-bit PCM file at 44100 Hz. For 0.25 s that is 11025 frames, 22050 data bytes and
// a RIFF size of 22086.
void WriteWav(const fs::path& file, double seconds) {
  fs::create_directories(file.parent_path());
  // Adding 0.5 rounds to the nearest frame; plain truncation could drop one when the product lands
  // just below a whole number.
  uint32_t frames = static_cast<uint32_t>(seconds * 44100 + 0.5);
  // A constant level is enough, as the tests look at length and playing state and not at the sound
  // itself.
  std::vector<int16_t> pcm(frames, 1000);
  // These helpers copy the value's bytes as they lie in memory, which gives WAV's little-endian
  // order on a little-endian host.
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36, plus 2 per frame.
  u32(o, 36 + frames * 2);
  o.write("WAVEfmt ", 8);
  // The format chunk has 16 bytes: PCM, one channel, the sample rate, then 88200 bytes per second,
  // 2 bytes per frame and 16 bits per sample. The last three must agree with the sample type and
  // channel count.
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, 44100);
  u32(o, 44100 * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, frames * 2);
  o.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
}

// Builds one channel from clip and volume pairs; the third value of each step stays 1.
AudioStepConfigCollection Steps(std::vector<std::pair<std::string, float>> steps) {
  AudioStepConfigCollection channel;
  for (auto& [clip, volume] : steps) channel.stepConfigs.push_back(AudioConfig{clip, volume, 1});
  return channel;
}

// A player over a small clip folder: effects clips, voice clips and look-alikes, a clip named
// after a music scene, and one studio clip.
class SoundTest : public ::testing::Test {
 protected:
  engine::TestWorld world{GameWorldOptions()};
  // Must be declared after world, because its initializer asks world for the data folder.
  fs::path dir = fs::path(world.DataDir()) / "resources";
  // These three stay null until StartPlayer has run, so each test calls it before using them.
  OneShotSound* sound = nullptr;
  engine::AudioSource* effects = nullptr;
  engine::AudioSource* voice = nullptr;

  void SetUp() override {
    // Home is also the name of a music scene, and Happy 3 differs from the voice clips only in its
    // number.
    for (auto [name, seconds] : std::vector<std::pair<const char*, double>>{
             {"a", 0.5}, {"b", 0.25}, {"c", 0.25}, {"Happy 4", 0.5}, {"Happy 5", 0.5}, {"Happy 3", 0.5}, {"Home", 2.0}})
      WriteWav(dir / "Sound" / (std::string(name) + ".wav"), seconds);
    WriteWav(dir / "CompanySound" / "logo.wav", 1.0);
    WriteWav(dir / "Music" / "home.wav", 4.0);
    WriteWav(dir / "Music" / "salon.wav", 4.0);
    ShellResources::SetRoots({dir.string()});
  }

  // Builds the Home scene with a music manager and the player. The manager comes first, so its
  // Home entry is set before the player is added. Events are handed over before the first step.
  void StartPlayer(Name_AudioEvent events = {}) {
    world.StartWithScene("Home", [&] {
      auto* music = engine::GameObject::Create("BackgroundMusic");
      music->AddComponent<engine::AudioSource>()->playOnAwake = false;
      music->AddComponent<BackgroundMusic>()->bgMusic.Set("Home", ShellResources::LoadClip("Music/home"));
      auto* object = engine::GameObject::Create("OneShotSound");
      // The order of the two sources decides their roles: the tests expect effects on the first
      // and voices on the second.
      effects = object->AddComponent<engine::AudioSource>();
      voice = object->AddComponent<engine::AudioSource>();
      // With automatic playback off, a playing source can only be the result of a request.
      effects->playOnAwake = voice->playOnAwake = false;
      sound = object->AddComponent<OneShotSound>();
      sound->oneShotSoundsEvents = std::move(events);
    });
    world.Step();
  }
};

// Each step has its own volume, so the volume on a source tells which step was played. Over five
// requests the channel of three steps runs 0, 1, 2, 0, 1 and the channel of two runs 0, 1, 0, 1,
// 0.
TEST_F(SoundTest, EventChannelsCycleThroughTheirStepsEachWithItsOwnCounter) {
  Name_AudioEvent events;
  events.Set("Brush",
             {{Steps({{"a", 0.1f}, {"b", 0.2f}, {"c", 0.3f}}), Steps({{"Happy 4", 0.4f}, {"Happy 5", 0.5f}})}});
  events.Set("Other", {{Steps({{"a", 0.9f}})}});
  StartPlayer(events);
  const float firstChannel[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f};
  const float secondChannel[] = {0.4f, 0.5f, 0.4f, 0.5f, 0.4f};
  for (int request = 0; request < 5; ++request) {
    SCOPED_TRACE(request);
    sound->PlayEvent("Brush");
    EXPECT_FLOAT_EQ(effects->volume(), firstChannel[request]);
    EXPECT_FLOAT_EQ(voice->volume(), secondChannel[request]);
  }
  sound->PlayEvent("Other");
  // A counter is keyed by event name and channel number and holds the step to play next: after
  // five requests 5 % 3 = 2 and 5 % 2 = 1, and a single step wraps back to 0.
  EXPECT_EQ(sound->soundEventIndexes.at("Brush_0"), 2);
  EXPECT_EQ(sound->soundEventIndexes.at("Brush_1"), 1);
  EXPECT_EQ(sound->soundEventIndexes.at("Other_0"), 0);
  sound->PlayEvent("Brush");
  EXPECT_FLOAT_EQ(effects->volume(), 0.3f);  // the other event left Brush's counter alone
}

// IsPlaying and Stop concern the effects source alone, so a voice neither shows up in the first
// nor is cut off by the second.
TEST_F(SoundTest, VoiceClipsSoundApartFromTheEffectsChannel) {
  StartPlayer();
  sound->Play("Happy 4", 1, 1);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_TRUE(voice->isPlaying());
  sound->Stop();
  world.Step();
  EXPECT_TRUE(voice->isPlaying());

  // Resource paths ignore case, so a lower-case twin cannot be a file of its own; the voice test
  // itself still tells them apart.
  EXPECT_FALSE(OneShotSound::IsVoiceClip("happy 4"));
  for (const char* lookAlike : {"Happy 3"}) {
    SCOPED_TRACE(lookAlike);
    sound->Play(lookAlike, 1, 1);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
  }
  EXPECT_TRUE(voice->isPlaying());
}

TEST_F(SoundTest, VolumeAndPitchStayOnTheChannelUntilItsNextRequest) {
  StartPlayer();
  sound->Play("a", 0.5f, 1.5f);
  sound->Play("Happy 4", 0.3f, 1);
  EXPECT_FLOAT_EQ(effects->volume(), 0.5f);
  EXPECT_FLOAT_EQ(effects->pitch(), 1.5f);
  sound->Play("b", 1, 1);
  EXPECT_FLOAT_EQ(effects->volume(), 1);
  EXPECT_FLOAT_EQ(effects->pitch(), 1);
  EXPECT_FLOAT_EQ(voice->volume(), 0.3f);
}

TEST_F(SoundTest, ClipTableTakesBothFoldersButNotTheMusicScenesNames) {
  StartPlayer();
  EXPECT_TRUE(sound->oneShotSounds.count("logo"));
  EXPECT_TRUE(sound->oneShotSounds.count("a"));
  // A file of this name lies in the Sound folder, so it is missing from the table only because the
  // music has a scene called Home.
  EXPECT_FALSE(sound->oneShotSounds.count("Home"));
  sound->Play("Home", 1, 1);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FLOAT_EQ(sound->GetSoundLength("b"), 0.25f);
  EXPECT_FLOAT_EQ(sound->GetSoundLength("logo"), 1.0f);
  // Cleared so that the check below sees only what the unknown clip logs, which is nothing; an
  // unknown event, by contrast, is logged.
  world.Logs().Clear();
  sound->Play("nothing", 1, 1);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_TRUE(world.Logs().Entries().empty());
  EXPECT_FLOAT_EQ(sound->GetSoundLength("nothing"), 0);
  EXPECT_EQ(sound->IsPlaying(), false);
}

TEST_F(SoundTest, UnknownOrEmptyEventsPlayNothing) {
  Name_AudioEvent events;
  // Silent has one channel without steps, while Idol has no channels at all.
  events.Set("Silent", {{AudioStepConfigCollection{}}});
  events.Set("Idol", {});
  StartPlayer(events);
  world.Logs().Clear();
  sound->PlayEvent("No Such Event");
  EXPECT_EQ(world.Logs().Count("No Such Event"), 1);
  sound->PlayEvent("Silent");
  sound->PlayEvent("Idol");
  EXPECT_FALSE(sound->IsPlaying());
  // No counter is created, not even for the channel without steps.
  EXPECT_TRUE(sound->soundEventIndexes.empty());
  // The single entry is the unknown name; the two empty events pass without a message.
  EXPECT_EQ(world.Logs().Entries().size(), 1u);
}

TEST_F(SoundTest, ALaterPlayerDestroysItselfAndBothSurviveTheSceneAsOne) {
  StartPlayer();
  auto* copyObject = engine::GameObject::Create("Copy");
  // The reference turns false once the object is destroyed, where the plain pointer would dangle.
  engine::Ref<engine::GameObject> copy = copyObject;
  copyObject->AddComponent<engine::AudioSource>();
  copyObject->AddComponent<OneShotSound>();
  world.Step(2);
  EXPECT_FALSE(copy);
  EXPECT_EQ(OneShotSound::instance.get(), sound);
}

// Scene music: each scene's clip from the start; a scene naming the same clip, or none, lets it run.
TEST(BackgroundMusicTest, MusicFollowsTheScenesAndDoesNotRestartForTheSameClip) {
  engine::TestWorld world{GameWorldOptions()};
  fs::path dir = fs::path(world.DataDir()) / "resources";
  WriteWav(dir / "Music" / "menu.wav", 10.0);
  WriteWav(dir / "Music" / "salon.wav", 10.0);
  ShellResources::SetRoots({dir.string()});
  // The table has to be on disk before the first scene loads, since that scene's builder reads it.
  // The temporary stream closes at the end of this statement.
  std::ofstream(dir / "Music.json")
      << R"({"entries": [{"key": "Home", "clip": "Music/menu"}, {"key": "Select", "clip": "Music/menu"},
                                                      {"key": "Salon", "clip": "Music/salon"}]})";
  engine::AudioSource* source = nullptr;
  // The later scenes create nothing, so music heard in them comes from the manager made in
  // Loading, which has to outlive the scene change.
  auto empty = [] {};
  world.SetBuildList({{"Loading",
                       [&] {
                         auto* object = engine::GameObject::Create("BackgroundMusic");
                         source = object->AddComponent<engine::AudioSource>();
                         source->playOnAwake = false;
                         source->SetLoop(true);
                         object->AddComponent<BackgroundMusic>()->bgMusic = Name_Audio::FromResource("Music");
                       }},
                      {"Home", empty},
                      {"Select", empty},
                      {"Other", empty},
                      {"Salon", empty}});
  world.LoadFirstScene();
  world.Step(2);
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->isPlaying());  // the loading scene names no music here

  auto load = [&](const char* scene) {
    engine::SceneManager::LoadScene(scene);
    world.Step(2);
  };
  load("Home");
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->name(), "menu");
  EXPECT_TRUE(source->isPlaying());
  // Moves the clip well past its start, so a position above 0.9 s means it kept running and one
  // below 0.1 s means it began anew.
  world.StepSeconds(1.0);
  load("Select");
  EXPECT_GT(source->time(), 0.9f);
  // Other has no entry in the table, so the menu clip goes on.
  load("Other");
  EXPECT_EQ(source->clip()->name(), "menu");
  EXPECT_GT(source->time(), 0.9f);
  load("Salon");
  EXPECT_EQ(source->clip()->name(), "salon");
  EXPECT_LT(source->time(), 0.1f);
  EXPECT_TRUE(source->isPlaying());
}

// The manager made while a scene is being built hears that very scene's loaded notification.
TEST(BackgroundMusicTest, ManagerCreatedDuringALoadStartsThatScenesMusic) {
  engine::TestWorld world{GameWorldOptions()};
  fs::path dir = fs::path(world.DataDir()) / "resources";
  WriteWav(dir / "Music" / "home.wav", 10.0);
  ShellResources::SetRoots({dir.string()});
  std::ofstream(dir / "Music.json") << R"({"entries": [{"key": "Home", "clip": "Music/home"}]})";
  engine::AudioSource* source = nullptr;
  world.SetBuildList({{"Home", [&] {
                         auto* object = engine::GameObject::Create("BackgroundMusic");
                         source = object->AddComponent<engine::AudioSource>();
                         source->playOnAwake = false;
                         // The table is assigned after the component is added, yet still inside
                         // the builder, so it is in place when the scene reports itself loaded.
                         object->AddComponent<BackgroundMusic>()->bgMusic = Name_Audio::FromResource("Music");
                       }}});
  // No other scene is loaded afterwards, so the music can only have been started by this load.
  world.LoadFirstScene();
  world.Step();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->name(), "home");
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
