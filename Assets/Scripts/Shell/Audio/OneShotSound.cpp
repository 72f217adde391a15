/*
 * Plays short sounds by clip name or by event name. PlayEvent sends each channel of an event to
 * PlayConfingEvent, which picks the channel's next step and hands it to Play; Play finds the clip
 * and chooses the audio source. Awake collects the sources and Start builds the clip table, and
 * until both have run Play makes no sound. The table leaves out scene music only if
 * BackgroundMusic's instance and table exist when it is built.
 */
#include "Scripts/Shell/Audio/OneShotSound.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "Scripts/Shell/Audio/BackgroundMusic.h"
#include "Scripts/Shell/ShellResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"

engine::Ref<OneShotSound> OneShotSound::instance;

namespace {
constexpr std::array<std::string_view, 16> kVoiceClips = {
    "Surprised 1", "Surprised 2", "Surprised 3", "Surprised 4", "Dry 1",   "Dry 2",   "Dry 3",   "Relaxed 1",
    "Relaxed 2",   "Relaxed 3",   "Relaxed 4",   "Happy 4",     "Happy 5", "Happy 6", "Happy 7", "Happy 8"};
}  // namespace

// The whole name must match, case included: "Happy 4" is a voice clip, "happy 4" is not.
bool OneShotSound::IsVoiceClip(const std::string& clipName) {
  for (auto voice : kVoiceClips)
    if (clipName == voice) return true;
  return false;
}

void OneShotSound::Awake() {
  if (!engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::MoveThenDestroy)) return;
  audioSources.clear();
  // The order of the components gives the channel numbers: the first is 0, the second 1.
  for (auto* source : GetComponents<engine::AudioSource>()) audioSources.emplace_back(source);
}

void OneShotSound::Start() { BuildClipTable(); }

void OneShotSound::BuildClipTable() {
  auto company = ShellResources::LoadAllClips(kCompanySoundFolder);
  auto sounds = ShellResources::LoadAllClips(kSoundFolder);
  // Emptied first, so a rebuild keeps no clip that the folders no longer give.
  oneShotSounds.clear();
  // A clip named after a scene of the music table is that scene's music, not an effect.
  const Name_Audio* music = BackgroundMusic::instance ? &BackgroundMusic::instance->bgMusic : nullptr;
  for (auto& clip : sounds)
    if (!music || !music->Contains(clip->name())) oneShotSounds[clip->name()] = clip;
  // Stored last, so a clip of this folder replaces one of the same name from the other. The music
  // filter does not apply to it.
  for (auto& clip : company) oneShotSounds[clip->name()] = clip;
}

engine::AudioSource* OneShotSound::Channel(size_t index) const {
  return index < audioSources.size() ? audioSources[index].get() : nullptr;
}

void OneShotSound::Play(const std::string& clipName, float volume, float pitch) {
  auto it = oneShotSounds.find(clipName);
  if (it == oneShotSounds.end()) return;
  // Voice clips go to source 1, which Stop and IsPlaying leave alone; the rest go to source 0.
  size_t index = IsVoiceClip(clipName) ? 1 : 0;
  auto* source = Channel(index);
  if (!source) {
    engine::Log::Warning(fmt::format("[Sound] No audio source {} for {}", index, clipName));
    return;
  }
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->PlayOneShot(it->second);
}

void OneShotSound::PlayEvent(const std::string& eventName) {
  const auto* event = oneShotSoundsEvents.Find(eventName);
  // An unknown event is no error: its name is logged and nothing plays.
  if (!event) {
    engine::Log::Info(eventName);
    return;
  }
  for (size_t i = 0; i < event->simultaneousConfigs.size(); ++i) PlayConfingEvent(eventName, static_cast<int>(i));
}

void OneShotSound::PlayConfingEvent(const std::string& eventName, int channel) {
  const auto* event = oneShotSoundsEvents.Find(eventName);
  // The event is looked up again because this method can be called by itself, with a name or
  // channel that does not exist.
  if (!event || channel < 0 || static_cast<size_t>(channel) >= event->simultaneousConfigs.size()) return;
  const auto& steps = event->simultaneousConfigs[static_cast<size_t>(channel)].stepConfigs;
  if (steps.empty()) return;
  // Each channel keeps its own place in its steps: channel 1 of "Cut Scissors" counts under "Cut
  // Scissors_1".
  std::string key = eventName + "_" + std::to_string(channel);
  // A new key starts at 0 and a known one keeps its count. The reference lets the advance below
  // write straight into the table.
  int& next = soundEventIndexes.try_emplace(key, 0).first->second;
  // Holds the step for this request while next moves on: with three steps, requests in a row play
  // 0, 1, 2 and then 0 again.
  int k = next;
  // Advance first: Play may reach this table again through a sound hook.
  next = (k + 1 == static_cast<int>(steps.size())) ? 0 : k + 1;
  const auto& step = steps[static_cast<size_t>(k)];
  Play(step.audioClipId, step.volume, step.pitch);
}

// Looks at source 0 alone, so it is false while only a voice clip sounds.
bool OneShotSound::IsPlaying() const {
  auto* source = Channel(0);
  return source && source->isPlaying();
}

void OneShotSound::Stop() {
  if (auto* source = Channel(0)) source->Stop();
}

float OneShotSound::GetSoundLength(const std::string& clipName) const {
  auto it = oneShotSounds.find(clipName);
  if (it == oneShotSounds.end()) {
    engine::Log::Warning(fmt::format("[Sound] No clip {} to measure", clipName));
    // An unknown clip measures 0, so the caller gets a usable number and not an error.
    return 0;
  }
  return it->second->length();
}

engine::GameObject* OneShotSound::CreateTemplate(const std::string& name) {
  auto* object = engine::GameObject::CreateTemplate(name);
  // Two sources, for the indexes 0 and 1 that Play uses; with fewer, voice clips would only give a
  // warning.
  for (int i = 0; i < 2; ++i) object->AddComponent<engine::AudioSource>()->playOnAwake = false;
  object->AddComponent<OneShotSound>()->oneShotSoundsEvents = Name_AudioEvent::FromResource(kEventsAsset);
  return object;
}
