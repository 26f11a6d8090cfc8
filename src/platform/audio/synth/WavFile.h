#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth/AudioBuffer.h"

// Format of a WAV file as read from its header.
struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  size_t frames = 0;
  size_t dataOffset = 0;  // byte offset of the first sample
};

// 16-bit PCM RIFF/WAVE files (mono or stereo), the format of every clip the game ships.
class WavFile {
 public:
  // The complete file: 44-byte header and little-endian samples. Samples are clamped to full scale
  // and rounded to the nearest step, so encoding is deterministic.
  static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);

  // Reads a 16-bit PCM file. On bad data returns false and sets `error` (the buffer is left empty).
  // Unknown chunks are skipped.
  static bool Decode(const std::vector<std::uint8_t>& bytes, AudioBuffer& out, std::string& error);
  // Checks the file and reads its format without converting the samples.
  static bool Inspect(const std::vector<std::uint8_t>& bytes, WavInfo& info, std::string& error);

  static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
  static bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

  // Sample value to 16 bits as Encode does it.
  static std::int16_t ToPcm16(float sample);
};
