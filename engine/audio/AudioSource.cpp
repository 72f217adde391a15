/*
 * Keeps a source's settings and the ids of its voices, while the mixer owns the voices themselves.
 * Play replaces the main voice and PlayOneShot adds to the shots, both under the source's group
 * number. Voices end inside the mixer without telling the source, so stored ids can go stale;
 * Prune clears them, and the mixer ignores calls on an id it no longer knows.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <atomic>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Counting starts at 1 because the mixer takes group 0 as no group.
VoiceGroup NextGroup() {
  // Never reused in the process, like instance ids, so a stale group names nothing.
  static std::atomic<VoiceGroup> next{1};
  return next++;
}
}  // namespace

AudioSource::AudioSource() : group(NextGroup()) {}

// The new group has no volume in the mixer yet, so the copied volumeValue reaches it at the next
// Play or PlayOneShot.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      playOnAwake(o.playOnAwake),
      clipValue(o.clipValue),
      volumeValue(o.volumeValue),
      pitchValue(o.pitchValue),
      loopValue(o.loopValue),
      group(NextGroup()) {}

AudioSource::~AudioSource() {
  // Sources torn down without hooks (templates, a dying engine) must not leave voices behind.
  if (AudioSystem::HasMixer()) AudioSystem::Mixer().StopGroup(group);
}

void AudioSource::SetVolume(float v) {
  volumeValue = v;
  AudioSystem::Mixer().SetGroupVolume(group, v);
}

// Sounding voices keep their place in the clip and go on at the new pitch. At 0 or below they hold
// still and do not end by themselves.
void AudioSource::SetPitch(float p) {
  pitchValue = p;
  auto& mixer = AudioSystem::Mixer();
  Prune();
  if (mainVoice) mixer.SetPitch(mainVoice, p);
  for (VoiceId v : shots) mixer.SetPitch(v, p);
}

// One-shots are left alone, as they are started without looping.
void AudioSource::SetLoop(bool l) {
  loopValue = l;
  if (mainVoice) AudioSystem::Mixer().SetLoop(mainVoice, l);
}

bool AudioSource::CanPlay(const char* what) const {
  if (IsDestroying()) return false;
  if (!isActiveAndEnabled()) {
    Log::Warningf("AudioSource.{} on '{}': the source is disabled or its object inactive", what, name());
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  auto& mixer = AudioSystem::Mixer();
  // The old voice stops before the clip is checked, so Play without a clip still ends it.
  if (mainVoice) mixer.Stop(mainVoice);
  mainVoice = 0;
  if (!clipValue) {
    Log::Warningf("AudioSource.Play on '{}': no clip", name());
    return;
  }
  // A group without an entry already counts as 1, so the default volume needs no call.
  if (volumeValue != 1.0f) mixer.SetGroupVolume(group, volumeValue);
  VoiceSettings s;
  s.pitch = pitchValue;
  s.loop = loopValue;
  s.group = group;
  mainVoice = mixer.Play(clipValue, s);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!shot) {
    Log::Warningf("AudioSource.PlayOneShot on '{}': no clip", name());
    return;
  }
  auto& mixer = AudioSystem::Mixer();
  if (volumeValue != 1.0f) mixer.SetGroupVolume(group, volumeValue);
  VoiceSettings s;
  // The scale stays with this voice and the source's volume with the group: 0.8 at volume 0.5
  // mixes at 0.4, before the master volume.
  s.volume = volumeScale;
  s.pitch = pitchValue;
  s.group = group;
  // Clearing ended shots here keeps the list from growing with each one-shot fired.
  Prune();
  if (VoiceId v = mixer.Play(std::move(shot), s)) shots.push_back(v);
}

void AudioSource::Stop() {
  AudioSystem::Mixer().StopGroup(group);
  mainVoice = 0;
  shots.clear();
}

bool AudioSource::isPlaying() const { return AudioSystem::HasMixer() && AudioSystem::Mixer().IsGroupPlaying(group); }

float AudioSource::time() const { return mainVoice ? AudioSystem::Mixer().Time(mainVoice) : 0.0f; }

// The mixer clamps the place to the clip. At or past the end, a looping voice restarts from 0, and
// one that does not loop ends at the next advance if its pitch is above 0.
void AudioSource::SetTime(float seconds) {
  if (mainVoice) AudioSystem::Mixer().SetTime(mainVoice, seconds);
}

void AudioSource::Prune() {
  auto& mixer = AudioSystem::Mixer();
  if (mainVoice && !mixer.IsPlaying(mainVoice)) mainVoice = 0;
  shots.erase(std::remove_if(shots.begin(), shots.end(), [&](VoiceId v) { return !mixer.IsPlaying(v); }), shots.end());
}

void AudioSource::OnEnable() {
  // The clip test keeps a source without a clip from logging Play's warning each time it is
  // enabled.
  if (playOnAwake && clipValue) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
