#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "audio/AudioDevice.h"

class AudioClip;

// One request to play a clip, as remembered by Audio for tests and diagnostics.
struct PlayRecord {
  std::string clip;
  bool music = false;
  bool loop = false;
  float volume = 1.0f;
  long long frame = 0;  // Time::frameCount() when it was asked for
};

// The engine's sound output: the one current AudioDevice and a record of the latest play
// requests. The engine opens it at start; until then (and after Close) a silent device is used.
class Audio {
 public:
  static constexpr size_t kHistory = 64;

  // Headless: the silent device. Otherwise SDL_mixer, or the silent device when it cannot open.
  // Choosing the silent device is logged once: "Audio: no audio device, running silent".
  // Starts a new record of play requests. (AudioSystem calls this for an engine.)
  static void Open(bool headless);
  // Stops every sound and releases the device.
  static void Close();
  // Puts a device in place (tests); the old one is closed.
  static void UseDevice(std::unique_ptr<AudioDevice> device);
  static AudioDevice& device();
  static bool isSilent() { return device().isSilent(); }

  // Plays through the current device and records the request (also when it cannot play).
  static VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request);
  static void Stop(VoiceId voice) { device().Stop(voice); }
  static bool IsPlaying(VoiceId voice) { return device().IsPlaying(voice); }
  static void SetVolume(VoiceId voice, float volume) { device().SetVolume(voice, volume); }
  static void StopAll() { device().StopAll(); }
  static void Pause(bool paused) { device().Pause(paused); }

  // The latest kHistory requests, oldest first.
  static const std::deque<PlayRecord>& RecentPlays() { return _history; }
  // How many of the recent requests were for `clip`.
  static int CountPlays(std::string_view clip);
  static const PlayRecord* LastPlay() { return _history.empty() ? nullptr : &_history.back(); }
  static void ClearRecentPlays() { _history.clear(); }

 private:
  static void UseSilent();

  static inline std::unique_ptr<AudioDevice> _device;
  static inline std::deque<PlayRecord> _history;
};
