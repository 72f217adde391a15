/*
 * Keeps one music player and changes its clip as scenes load. Awake claims the instance and
 * subscribes OnSceneLoaded, which looks the scene's name up in bgMusic; OnDestroy ends the
 * subscription.
 */
#include "Scripts/Shell/Audio/BackgroundMusic.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneSingleton.h"

engine::Ref<BackgroundMusic> BackgroundMusic::instance;

void BackgroundMusic::Awake() {
  // A copy that loses the claim leaves before subscribing, so its token stays 0 and its OnDestroy
  // removes nothing.
  if (!engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::MoveThenDestroy)) return;
  audioSource = GetComponent<engine::AudioSource>();
  sceneLoadedToken = engine::SceneManager::sceneLoaded.Add(this, &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnDestroy() {
  if (sceneLoadedToken) engine::SceneManager::sceneLoaded.Remove(sceneLoadedToken);
  sceneLoadedToken = 0;
}

void BackgroundMusic::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  auto clip = bgMusic.Get(scene.name());
  if (!clip || !audioSource) return;
  // Playing the same clip again would restart the music, so scenes that share a clip run on
  // without a break.
  if (audioSource->clip() == clip) return;
  audioSource->SetClip(clip);
  audioSource->Play();
}

engine::GameObject* BackgroundMusic::CreateTemplate(const std::string& name) {
  auto* object = engine::GameObject::CreateTemplate(name);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->SetLoop(true);
  source->SetVolume(0.7f);
  object->AddComponent<BackgroundMusic>()->bgMusic = Name_Audio::FromResource(kMusicAsset);
  return object;
}
