#pragma once
// Plays clips through the process mixer. All of a source's voices (its clip and its one-shots)
// share one mixer group, so Stop, isPlaying and the source's volume cover them all.
// Playing needs an enabled source on an active object; disabling or destroying it stops it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
  ENGINE_COMPONENT(AudioSource, Behaviour)

 public:
  AudioSource();
  // Settings are copied; what the original is playing is not.
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clipValue; }
  void SetClip(std::shared_ptr<const AudioClip> c) { clipValue = std::move(c); }
  float volume() const { return volumeValue; }
  void SetVolume(float v);
  float pitch() const { return pitchValue; }
  void SetPitch(float p);
  bool loop() const { return loopValue; }
  void SetLoop(bool l);
  // Plays the clip when the source is enabled, as in well-known engines.
  bool playOnAwake = true;

  // Restarts the clip from its start; one-shots go on.
  void Play();
  // Another voice of the clip at volume × volumeScale, overlapping whatever plays.
  void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
  // Ends the clip and every one-shot.
  void Stop();
  // True from Play or PlayOneShot until the last of the source's voices has ended.
  bool isPlaying() const;
  // Seconds into the clip (0 when it does not play).
  float time() const;
  void SetTime(float seconds);

  VoiceGroup Group() const { return group; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanPlay(const char* what) const;
  void Prune();

  std::shared_ptr<const AudioClip> clipValue;
  float volumeValue = 1.0f;
  float pitchValue = 1.0f;
  bool loopValue = false;
  VoiceGroup group;  // this source's mixer group, unique per source
  VoiceId mainVoice = 0;
  std::vector<VoiceId> shots;  // one-shot voices that may still sound
};

}  // namespace engine
