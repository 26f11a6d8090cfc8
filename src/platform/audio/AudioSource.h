#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"

class AudioClip;

// Plays a clip from an object: the main clip with Play/Stop, and any number of overlapping
// one-shots. A `music` source streams on the music channel (one tune at a time for the whole
// game); other sources play effects on mixer channels, a looping one holding its channel until
// stopped. Stopped when disabled or destroyed.
//
// Scene fields: "clip" (clip name, may be empty), "volume" (0..1), "loop", "playOnAwake" (play
// each time the source becomes enabled), "mute" (plays on at volume 0), "music".
// Scene operations: "Play", "Stop".
class AudioSource : public Component {
  COMPONENT(AudioSource)

 public:
  void DeclareFields(FieldVisitor& v) override;

  // Starts the main clip from the beginning (stopping it first if it plays). Nothing happens
  // when there is no clip or it cannot be loaded (logged once by the loader).
  void Play();
  // Stops the main clip and every one-shot of this source.
  void Stop();
  // Plays `clip` once, over whatever this source is playing, at volume × volumeScale.
  void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
  // The main clip or a one-shot is still sounding.
  bool isPlaying() const;

  // Setting the clip does not start or stop anything; the next Play uses it.
  const std::string& clipName() const { return _clip; }
  void SetClip(const std::string& name);
  void SetClip(const std::shared_ptr<const AudioClip>& clip);
  // The main clip, loaded on first use; null when the name is empty or cannot be loaded.
  std::shared_ptr<const AudioClip> clip();

  float volume() const { return _volume; }
  // Clamped to 0..1; applies at once to what this source is playing.
  void SetVolume(float volume);
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  bool loop() const { return _loop; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { _loop = loop; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  bool music() const { return _music; }
  // Takes effect at the next Play.
  void SetMusic(bool music) { _music = music; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume(float scale = 1.0f) const;
  void ApplyVolume();
  void ForgetEnded();

  std::string _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;
  bool _mute = false;
  bool _music = false;

  std::shared_ptr<const AudioClip> _loaded;  // the clip named by _clip, once loaded
  bool _loadTried = false;
  VoiceId _voice = kNoVoice;
  struct OneShot {
    VoiceId voice = kNoVoice;
    float scale = 1.0f;
  };
  std::vector<OneShot> _oneShots;
};
