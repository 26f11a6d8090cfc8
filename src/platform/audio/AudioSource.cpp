/*
 * Turns a component's clip, volume and mute settings into voices on Audio and remembers those
 * voices so they can be changed or stopped later. The main clip has one voice in _voice, while
 * overlapping one-shots collect in _oneShots with their own scale. ApplyVolume pushes changes made
 * through the setters to both kinds.
 */
#include "audio/AudioSource.h"

#include <algorithm>

#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "core/FieldVisitor.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::DeclareFields(FieldVisitor& v) {
  // The field goes through a copy so that a changed name takes SetClip, which drops the loaded
  // clip. An unchanged name keeps it.
  std::string clipName = _clip;
  v.Field("clip", clipName);
  if (clipName != _clip) SetClip(clipName);
  v.Field("volume", _volume);
  _volume = std::clamp(_volume, 0.0f, 1.0f);
  v.Field("loop", _loop);
  v.Field("playOnAwake", _playOnAwake);
  v.Field("mute", _mute);
  v.Field("music", _music);
  v.Method("Play", [this] { Play(); });
  v.Method("Stop", [this] { Stop(); });
}

void AudioSource::SetClip(const std::string& name) {
  _clip = name;
  _loaded.reset();
  _loadTried = false;
}

void AudioSource::SetClip(const std::shared_ptr<const AudioClip>& clip) {
  _clip = clip ? clip->name() : "";
  _loaded = clip;
  // Marks the load as done even for null, so clip() does not look the name up and replace what was
  // given here.
  _loadTried = true;
}

std::shared_ptr<const AudioClip> AudioSource::clip() {
  if (!_loadTried) {
    // Set before loading, so a clip that failed is not tried again until SetClip.
    _loadTried = true;
    if (!_clip.empty()) _loaded = AudioClip::Load(_clip);
  }
  return _loaded;
}

float AudioSource::EffectiveVolume(float scale) const { return _mute ? 0.0f : std::clamp(_volume * scale, 0.0f, 1.0f); }

void AudioSource::Play() {
  // Fetched before the old voice is stopped: without a usable clip, the current sound plays on.
  const auto playing = clip();
  if (!playing) return;
  Audio::Stop(_voice);
  _voice = Audio::Play(playing, PlayRequest{EffectiveVolume(), _loop, _music});
}

void AudioSource::Stop() {
  Audio::Stop(_voice);
  _voice = kNoVoice;
  for (const OneShot& shot : _oneShots) Audio::Stop(shot.voice);
  _oneShots.clear();
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  PlayOneShot(AudioClip::Load(clip), volumeScale);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  ForgetEnded();
  // The scale is kept unmixed, so a later SetVolume can recompute the product: scale 1.5 at volume
  // 0.5 gives 0.75.
  const float scale = std::max(volumeScale, 0.0f);
  const VoiceId voice = Audio::Play(clip, PlayRequest{EffectiveVolume(scale), false, false});
  if (voice != kNoVoice) _oneShots.push_back(OneShot{voice, scale});
}

bool AudioSource::isPlaying() const {
  if (Audio::IsPlaying(_voice)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(), [](const OneShot& s) { return Audio::IsPlaying(s.voice); });
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  Audio::SetVolume(_voice, EffectiveVolume());
  ForgetEnded();
  for (const OneShot& shot : _oneShots) Audio::SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::ForgetEnded() {
  std::erase_if(_oneShots, [](const OneShot& s) { return !Audio::IsPlaying(s.voice); });
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }
