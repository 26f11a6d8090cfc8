/*
 * Simulates playback with a table of voices and the time at which each would end. Play adds an
 * entry, and IsPlaying compares its end time with Now(). Ended voices stay in the table until the
 * next Play removes them, so queries test the time as well as the presence of an entry.
 */
#include "audio/SilentAudioDevice.h"

#include <algorithm>

#include "audio/AudioClip.h"
#include "core/Time.h"

// Frozen at the moment of pausing, so no voice can end while paused.
double SilentAudioDevice::Now() const { return _paused ? _pausedAt : Time::unscaledTimeAsDouble(); }

VoiceId SilentAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) {
  if (!clip) return kNoVoice;
  // Forget voices that have ended, so a long run does not pile them up.
  const double now = Now();
  std::erase_if(_voices, [now](const auto& item) { return !item.second.request.loop && now >= item.second.endTime; });
  // The new tune takes the place of the old one, as on a single music channel.
  if (request.music && _musicVoice != kNoVoice) _voices.erase(_musicVoice);
  const VoiceId voice = _nextVoice++;
  _voices[voice] = Voice{clip, request, now + clip->length()};
  if (request.music) _musicVoice = voice;
  return voice;
}

void SilentAudioDevice::Stop(VoiceId voice) {
  _voices.erase(voice);
  if (voice == _musicVoice) _musicVoice = kNoVoice;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
  const auto found = _voices.find(voice);
  if (found == _voices.end()) return false;
  return found->second.request.loop || Now() < found->second.endTime;
}

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (const auto found = _voices.find(voice); found != _voices.end()) {
    found->second.request.volume = std::clamp(volume, 0.0f, 1.0f);
  }
}

void SilentAudioDevice::StopAll() {
  _voices.clear();
  _musicVoice = kNoVoice;
}

void SilentAudioDevice::Pause(bool paused) {
  // A repeated pause must not move _pausedAt, or the time already held would be lost.
  if (paused == _paused) return;
  if (paused) {
    _pausedAt = Time::unscaledTimeAsDouble();
  } else {
    // Time stood still for the voices while paused.
    const double held = Time::unscaledTimeAsDouble() - _pausedAt;
    // A voice ending at 10, paused at 8 and resumed at 13, now ends at 15 and still has its 2
    // seconds left.
    for (auto& [id, voice] : _voices) voice.endTime += held;
  }
  _paused = paused;
}

float SilentAudioDevice::VolumeOf(VoiceId voice) const {
  const auto found = _voices.find(voice);
  return found != _voices.end() && IsPlaying(voice) ? found->second.request.volume : 0.0f;
}

size_t SilentAudioDevice::playingCount() const {
  return static_cast<size_t>(
      std::count_if(_voices.begin(), _voices.end(), [this](const auto& item) { return IsPlaying(item.first); }));
}
