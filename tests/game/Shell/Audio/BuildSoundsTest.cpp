/*
 * Loads the game's own sound and music tables through the managers' templates and checks them
 * against the clip names and lengths other code depends on. Both managers are made while the Home
 * scene is built, and one step runs before anything is read. The checks then go from the scene
 * music to clip lengths, voice clips and finally the events, whose steps must point back into the
 * clip table.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Shell/Audio/BackgroundMusic.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

namespace {

// The build's own tables and generated clips, as the managers' templates load them.
TEST(BuildSounds, EveryClipTheGameNamesIsGeneratedAtItsLength) {
  engine::TestWorld world{GameWorldOptions()};
  OneShotSound* sound = nullptr;
  BackgroundMusic* music = nullptr;
  // The pointers are filled in by the scene's builder, so they stay null if it does not run.
  world.StartWithScene("Home", [&] {
    music = engine::Instantiate(BackgroundMusic::CreateTemplate()->GetComponent<BackgroundMusic>());
    sound = engine::Instantiate(OneShotSound::CreateTemplate()->GetComponent<OneShotSound>());
  });
  // Errors logged during this step count in the check below as well.
  world.Step();
  // Stops the test on a missing manager, because everything after this dereferences both.
  ASSERT_TRUE(sound && music);
  EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0) << world.Logs().Dump();

  for (const char* scene : {"Loading", "Home", "Select", "Salon", "Photo"})
    EXPECT_TRUE(music->bgMusic.Get(scene)) << scene;
  // The equality matters because the music runs on only when the next scene names the same clip;
  // two different clips would start the tune again on the way from Home to Select.
  EXPECT_EQ(music->bgMusic.Get("Home"), music->bgMusic.Get("Select"));  // one tune across the menus

  // Clips the code plays by name, with the lengths the tools wait on.
  const std::pair<const char*, float> named[] = {{"01_Cubes", 0.7f},
                                                 {"02_Meow", 0.6f},
                                                 {"02_LogoMusic", 5.0f},
                                                 {"03_Blink", 0.2f},
                                                 {"04_Leap", 0.4f},
                                                 {"05_KittenPeeks", 0.6f},
                                                 {"06_LogoBells", 1.5f},
                                                 {"VORL_Voice_8", 1.2f},
                                                 {"Shampooing Loop", 2.0f},
                                                 {"Washing Hair Loop", 2.0f},
                                                 {"Towelling Loop", 1.5f},
                                                 {"Dryer Loop 2", 2.0f},
                                                 {"Dryer End 2", 0.8f},
                                                 {"Combing", 0.6f},
                                                 {"Lengther", 0.6f},
                                                 {"Razor Shave", 0.4f},
                                                 {"Electric Shaver Cutting", 0.8f},
                                                 {"Electric Shaver Loop", 1.0f},
                                                 {"Big Curl", 0.5f},
                                                 {"Small Curl", 0.4f},
                                                 {"Straighten", 0.5f},
                                                 {"Spray Long", 1.2f}};
  // An unknown clip reports length 0, so a missing name fails here too. The tolerance leaves room
  // for rounding to whole frames: at 44100 Hz, four frames are about 0.00009 s.
  for (auto [clip, seconds] : named) EXPECT_NEAR(sound->GetSoundLength(clip), seconds, 1e-4) << clip;
  for (const char* voice :
       {"Surprised 1", "Surprised 2", "Surprised 3", "Surprised 4", "Dry 1", "Dry 2", "Dry 3", "Relaxed 1", "Relaxed 2",
        "Relaxed 3", "Relaxed 4", "Happy 4", "Happy 5", "Happy 6", "Happy 7", "Happy 8"})
    EXPECT_TRUE(sound->oneShotSounds.count(voice)) << voice;

  // Every step of every event names a clip of the table; the face's expressions and the tools'
  // events are all there.
  for (const char* event : {"Cut Scissors", "Click Item", "Relaxing", "Surprised", "HairDry", "Happy", "Idol"})
    EXPECT_TRUE(sound->oneShotSoundsEvents.Find(event)) << event;
  // Events hold channels that play together, and each channel holds steps played in turn. An event
  // without steps adds nothing to check here.
  for (auto& [name, event] : sound->oneShotSoundsEvents.All())
    for (auto& channel : event.simultaneousConfigs)
      for (auto& step : channel.stepConfigs)
        EXPECT_TRUE(sound->oneShotSounds.count(step.audioClipId)) << name << ": " << step.audioClipId;
}

}  // namespace
