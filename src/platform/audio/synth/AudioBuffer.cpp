/*
 * Allocates silent interleaved buffers, 100 stereo frames being 200 samples, and measures or
 * scales all channels together.
 */
#include "audio/synth/AudioBuffer.h"

#include <algorithm>
#include <cmath>

AudioBuffer::AudioBuffer(int sampleRate, int channels, size_t frames)
    : _sampleRate(sampleRate), _channels(channels), _samples(frames * static_cast<size_t>(channels), 0.0f) {}

double AudioBuffer::durationSeconds() const {
  return _sampleRate > 0 ? static_cast<double>(frames()) / _sampleRate : 0.0;
}

float AudioBuffer::Peak() const {
  float peak = 0.0f;
  for (float s : _samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

float AudioBuffer::Rms() const {
  if (_samples.empty()) return 0.0f;
  // Summed in double, because a float total would lose small squares over a long buffer.
  double sum = 0.0;
  for (float s : _samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(_samples.size())));
}

void AudioBuffer::Scale(float gain) {
  for (float& s : _samples) s *= gain;
}
