#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Sound through SDL_mixer: 44.1 kHz stereo, kChannels effect channels and the music stream.
// Effects are converted to the device format once per clip and kept; the current tune is read
// from its clip's bytes, which the device holds while it plays.
class SdlMixerAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 24;

  // Opens SDL audio and the mixer; null with the reason in `error` when that fails.
  static std::unique_ptr<SdlMixerAudioDevice> Open(std::string& error);
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  const char* name() const override { return "SDL_mixer"; }
  bool isSilent() const override { return false; }

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void StopAll() override;
  void Pause(bool paused) override;

 private:
  explicit SdlMixerAudioDevice(bool ownsAudioSubsystem);
  VoiceId PlayEffect(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request);
  VoiceId PlayMusic(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request);
  void FreeMusic();
  int ChannelOf(VoiceId voice) const;

  bool _ownsAudioSubsystem = false;
  std::unordered_map<std::uint64_t, Mix_Chunk*> _chunks;  // by clip id; owned
  std::vector<VoiceId> _channelVoice;                     // the voice each channel was last given
  Mix_Music* _music = nullptr;                            // owned
  std::shared_ptr<const AudioClip> _musicClip;            // the bytes _music reads from
  VoiceId _musicVoice = kNoVoice;
  VoiceId _nextVoice = 1;
  bool _warnedFull = false;
};
