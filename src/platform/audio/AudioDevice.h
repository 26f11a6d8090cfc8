#pragma once
#include <cstdint>
#include <memory>

class AudioClip;

// A playing sound, as handed out by a device; 0 is "nothing playing".
using VoiceId = std::uint64_t;
constexpr VoiceId kNoVoice = 0;

// How a clip is played. Music goes to the single music channel (a new tune replaces the old);
// everything else plays on its own mixer channel, so effects overlap.
struct PlayRequest {
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool music = false;
};

// Where sounds go: the SDL_mixer backend or the silent one. All calls come from the main thread.
// Voices that have ended or were never started are ignored by Stop and SetVolume.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual const char* name() const = 0;
  virtual bool isSilent() const = 0;

  // Starts `clip` from its beginning; returns kNoVoice when it cannot be played. The device keeps
  // the clip alive while it plays.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // 0..1.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void StopAll() = 0;
  // Holds or resumes every sound (the application went to the background and back).
  virtual void Pause(bool paused) = 0;
};
