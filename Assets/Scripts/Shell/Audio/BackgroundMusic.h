#pragma once
// Scene music: after each scene load, the music named for that scene plays, unless it is the clip
// already playing (or the scene names none). Persistent; a later copy destroys itself.
#include "Scripts/Shell/Audio/Name_Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

class BackgroundMusic : public engine::Behaviour {
  ENGINE_COMPONENT(BackgroundMusic, engine::Behaviour)

 public:
  static engine::Ref<BackgroundMusic> instance;

  engine::Ref<engine::AudioSource> audioSource;
  Name_Audio bgMusic;

  // The music table of the build.
  static constexpr const char* kMusicAsset = "BackgroundMusic";

  BackgroundMusic() = default;
  BackgroundMusic(const BackgroundMusic& o) : Behaviour(o), audioSource(o.audioSource), bgMusic(o.bgMusic) {}

  void Awake() override;
  void OnDestroy() override;

  // The music as the build sets it up: a looping source that waits for the first scene, and the
  // build's music table.
  static engine::GameObject* CreateTemplate(const std::string& name = "BackgroundMusic");

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  int sceneLoadedToken = 0;
};
