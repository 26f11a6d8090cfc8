/*
 * Owns the single current output device and routes play requests to it, keeping a short history of
 * them. A device is replaced only after the old one has been stopped and released, and a silent
 * one is created on demand when none is set.
 */
#include "audio/Audio.h"

#include <algorithm>

#include "audio/AudioClip.h"
#include "audio/SdlMixerAudioDevice.h"
#include "audio/SilentAudioDevice.h"
#include "core/Log.h"
#include "core/Time.h"

void Audio::UseSilent() {
  _device = std::make_unique<SilentAudioDevice>();
  Log::Once("audio-silent", LogLevel::Info, "Audio: no audio device, running silent");
}

void Audio::Open(bool headless) {
  Close();
  _history.clear();
  if (!headless) {
    std::string error;
    _device = SdlMixerAudioDevice::Open(error);
    if (_device) return;
    Log::Warning("Audio: cannot open the audio device (" + error + ")");
  }
  UseSilent();
}

void Audio::Close() {
  if (_device) _device->StopAll();
  _device.reset();
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
  Close();
  _device = std::move(device);
}

AudioDevice& Audio::device() {
  // Any call that needs a device after Close lands here, so the reference is never to a null
  // device.
  if (!_device) UseSilent();
  return *_device;
}

VoiceId Audio::Play(const std::shared_ptr<const AudioClip>& clip, const PlayRequest& request) {
  if (!clip) return kNoVoice;
  // Recorded before the device is asked, so the history does not depend on its answer.
  _history.push_back(PlayRecord{clip->name(), request.music, request.loop, request.volume, Time::frameCount()});
  while (_history.size() > kHistory) _history.pop_front();
  return device().Play(clip, request);
}

int Audio::CountPlays(std::string_view clip) {
  return static_cast<int>(
      std::count_if(_history.begin(), _history.end(), [clip](const PlayRecord& r) { return r.clip == clip; }));
}
