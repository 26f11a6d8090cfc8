#pragma once
#include <map>
#include <memory>

#include "audio/AudioDevice.h"

// Plays nothing but keeps the books: a voice is "playing" until its clip's length has passed in
// unscaled engine time (Time::unscaledTime), or until stopped when it loops. Used headless and
// when no audio device can be opened, so game code and tests see the same behaviour either way.
class SilentAudioDevice final : public AudioDevice {
 public:
  const char* name() const override { return "silent"; }
  bool isSilent() const override { return true; }

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void StopAll() override;
  void Pause(bool paused) override;

  // The volume a voice plays at (0 when it is not playing).
  float VolumeOf(VoiceId voice) const;
  size_t playingCount() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    PlayRequest request;
    double endTime = 0.0;  // unscaled seconds; ignored when looping
  };
  double Now() const;

  std::map<VoiceId, Voice> _voices;
  VoiceId _nextVoice = 1;
  VoiceId _musicVoice = kNoVoice;
  bool _paused = false;
  double _pausedAt = 0.0;
};
