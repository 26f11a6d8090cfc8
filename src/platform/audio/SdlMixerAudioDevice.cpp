/*
 * Maps voice ids onto SDL_mixer's effect channels and its one music stream. Play hands out a fresh
 * id from _nextVoice and records it in _channelVoice or _musicVoice; later calls look the id up
 * there, and one that has been replaced is no longer found. Converted effects stay in _chunks
 * until the device is destroyed, while a tune is freed when it is stopped or replaced.
 */
#include "audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#if defined(__unix__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "audio/AudioClip.h"
#include "core/Log.h"

namespace {

// Rounds to SDL_mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64, and 1.7 is
// clamped to 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The sound libraries below SDL (ALSA, PulseAudio) print their own complaints on stderr when a
// machine has no sound card; while the device opens, stderr goes nowhere. What failed still
// reaches the log through SDL's error text.
class QuietStderr {
 public:
#if defined(__unix__) && !defined(__ANDROID__)
  QuietStderr() {
    std::fflush(stderr);
    _saved = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    // Redirects only when the old descriptor was saved; otherwise the destructor could not bring
    // stderr back.
    if (_saved >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (_saved >= 0) {
      ::dup2(_saved, 2);
      ::close(_saved);
    }
  }

 private:
  int _saved = -1;
#endif
};

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string& error) {
  const QuietStderr quiet;
  // Remembers whether audio was already running, so a failed open and the destructor shut down
  // just what was started here.
  const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("SDL_mixer: ") + Mix_GetError();
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(ownsSubsystem));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(bool ownsAudioSubsystem)
    : _ownsAudioSubsystem(ownsAudioSubsystem), _channelVoice(kChannels, kNoVoice) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  // Playback halts before the chunks are freed, since the mixer reads from them, and the chunks go
  // before the mixer itself closes.
  Mix_HaltChannel(-1);
  FreeMusic();
  for (auto& [id, chunk] : _chunks) Mix_FreeChunk(chunk);
  _chunks.clear();
  Mix_CloseAudio();
  if (_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixerAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) {
  if (!clip) return kNoVoice;
  return request.music ? PlayMusic(clip, request) : PlayEffect(clip, request);
}

VoiceId SdlMixerAudioDevice::PlayEffect(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) {
  Mix_Chunk* chunk = nullptr;
  if (const auto found = _chunks.find(clip->id()); found != _chunks.end()) {
    chunk = found->second;
  } else {
    const auto& bytes = clip->bytes();
    // The final 1 has SDL_mixer close the stream object; the clip's bytes remain the clip's.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
      Log::Warning("Audio: cannot convert clip \"" + clip->name() + "\": " + Mix_GetError());
      return kNoVoice;
    }
    _chunks[clip->id()] = chunk;
  }
  // Channel -1 asks for a free one. The last argument counts repeats: 0 plays once, -1 loops
  // without end.
  const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    if (!_warnedFull) {
      Log::Warning("Audio: every effect channel is busy; \"" + clip->name() + "\" was dropped");
      _warnedFull = true;
    }
    return kNoVoice;
  }
  // The channel is known only once it has started, and it still has the volume of its previous
  // voice, so the volume is set for each new one.
  Mix_Volume(channel, MixVolume(request.volume));
  const VoiceId voice = _nextVoice++;
  // Overwriting the entry retires the previous voice id, so a holder of the old id cannot stop or
  // change the new sound.
  _channelVoice[static_cast<size_t>(channel)] = voice;
  return voice;
}

VoiceId SdlMixerAudioDevice::PlayMusic(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) {
  // The old tune goes first, so a tune that fails to load leaves the music channel empty.
  FreeMusic();
  const auto& bytes = clip->bytes();
  _music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!_music) {
    Log::Warning("Audio: cannot stream tune \"" + clip->name() + "\": " + Mix_GetError());
    return kNoVoice;
  }
  // SDL_mixer reads the bytes as it plays, so the clip must be held for as long as _music exists.
  _musicClip = clip;
  Mix_VolumeMusic(MixVolume(request.volume));
  // Unlike effects, music counts plays rather than repeats, so once is 1 here.
  if (Mix_PlayMusic(_music, request.loop ? -1 : 1) != 0) {
    Log::Warning("Audio: cannot play tune \"" + clip->name() + "\": " + Mix_GetError());
    FreeMusic();
    return kNoVoice;
  }
  _musicVoice = _nextVoice++;
  return _musicVoice;
}

// Releases the tune before the clip whose bytes it reads. Also works with no tune loaded, and
// leaves _musicVoice at kNoVoice.
void SdlMixerAudioDevice::FreeMusic() {
  if (_music) {
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
  }
  _musicClip.reset();
  _musicVoice = kNoVoice;
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
  // Unused channels hold kNoVoice, so searching for it would find one of them. Callers must check
  // for -1, which SDL_mixer takes to mean every channel.
  if (voice == kNoVoice) return -1;
  const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
  return found == _channelVoice.end() ? -1 : static_cast<int>(found - _channelVoice.begin());
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
  if (voice == kNoVoice) return;
  if (voice == _musicVoice) {
    FreeMusic();
    return;
  }
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<size_t>(channel)] = kNoVoice;
  }
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
  if (voice == kNoVoice) return false;
  if (voice == _musicVoice) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  // A paused channel still counts as playing, so voices survive a trip to the background.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (voice == kNoVoice) return;
  if (voice == _musicVoice) {
    Mix_VolumeMusic(MixVolume(volume));
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_Volume(channel, MixVolume(volume));
  }
}

void SdlMixerAudioDevice::StopAll() {
  Mix_HaltChannel(-1);
  std::fill(_channelVoice.begin(), _channelVoice.end(), kNoVoice);
  FreeMusic();
}

void SdlMixerAudioDevice::Pause(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}
