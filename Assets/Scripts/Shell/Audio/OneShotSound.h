#pragma once
// The game's sound player: clips by name and sound events whose steps play in turn, on two
// channels. Element 0 of audioSources is the effects channel (what IsPlaying and Stop see),
// element 1 the voice channel for the character's voice clips. Persistent; a later copy destroys
// itself.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Scripts/Shell/Audio/Name_AudioEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class OneShotSound : public engine::Behaviour {
  ENGINE_COMPONENT(OneShotSound, engine::Behaviour)

 public:
  static engine::Ref<OneShotSound> instance;

  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> oneShotSounds;
  Name_AudioEvent oneShotSoundsEvents;
  std::unordered_map<std::string, int> soundEventIndexes;

  // The clip folders the table is built from.
  static constexpr const char* kSoundFolder = "Sound";
  static constexpr const char* kCompanySoundFolder = "CompanySound";
  // The sound-event table of the build.
  static constexpr const char* kEventsAsset = "SoundEvents";

  void Awake() override;
  void Start() override;

  void Play(const std::string& clipName, float volume, float pitch);
  void PlayEvent(const std::string& eventName);
  void PlayConfingEvent(const std::string& eventName, int channel);
  // The effects channel is sounding; the voice channel does not count.
  bool IsPlaying() const;
  // Stops the effects channel only.
  void Stop();
  // Seconds; 0 (and a warning) for a clip that is not in the table.
  float GetSoundLength(const std::string& clipName) const;

  static bool IsVoiceClip(const std::string& clipName);

  // The player as the build sets it up: two sources that play nothing on their own, and the
  // build's sound-event table.
  static engine::GameObject* CreateTemplate(const std::string& name = "OneShotSound");

 private:
  void BuildClipTable();
  engine::AudioSource* Channel(size_t index) const;
};
