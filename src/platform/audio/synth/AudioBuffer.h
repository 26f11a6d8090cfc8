#pragma once
#include <cstddef>
#include <vector>

// Floating-point audio: interleaved frames of `channels` samples, full scale = 1.0.
class AudioBuffer {
 public:
  AudioBuffer() = default;
  AudioBuffer(int sampleRate, int channels, size_t frames);

  int sampleRate() const { return _sampleRate; }
  int channels() const { return _channels; }
  size_t frames() const { return _channels > 0 ? _samples.size() / static_cast<size_t>(_channels) : 0; }
  double durationSeconds() const;
  bool empty() const { return _samples.empty(); }

  std::vector<float>& samples() { return _samples; }
  const std::vector<float>& samples() const { return _samples; }
  float& At(size_t frame, int channel) {
    return _samples[frame * static_cast<size_t>(_channels) + static_cast<size_t>(channel)];
  }
  float At(size_t frame, int channel) const {
    return _samples[frame * static_cast<size_t>(_channels) + static_cast<size_t>(channel)];
  }

  // Largest absolute sample value.
  float Peak() const;
  // Root mean square over all samples (0 for an empty buffer).
  float Rms() const;
  void Scale(float gain);

 private:
  int _sampleRate = 44100;
  int _channels = 1;
  std::vector<float> _samples;
};
