/*
 * Converts between audio buffers and WAV bytes in memory, and moves such bytes to and from disk.
 * Encode writes a fixed header followed by the samples; Decode relies on Inspect to validate the
 * chunks and locate the data before it converts anything. Reading a clip is therefore ReadFile
 * followed by Decode, and failures come back as false with an error text.
 */
#include "audio/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Writes the lowest byte first by shifting, so the result does not depend on the byte order of the
// machine.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
// Reads four bytes without a bounds check, so callers must make sure that at + 3 is inside the
// vector. Each byte is widened before the shift to keep the top one out of a sign bit.
std::uint32_t GetU32(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t GetU16(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool TagIs(const std::vector<std::uint8_t>& b, size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::int16_t WavFile::ToPcm16(float sample) {
  // NaN would pass through the clamp and has no defined integer value, so non-finite samples
  // become silence.
  float s = std::isfinite(sample) ? sample : 0.0f;
  s = std::clamp(s, -1.0f, 1.0f);
  // Full scale is symmetric: -1 gives -32767, and -32768 is never produced. A sample of 0.5 gives
  // 16383.5, which rounds to 16384.
  return static_cast<std::int16_t>(std::lround(s * 32767.0f));
}

std::vector<std::uint8_t> WavFile::Encode(const AudioBuffer& buffer) {
  const auto channels = static_cast<std::uint16_t>(buffer.channels());
  const auto rate = static_cast<std::uint32_t>(buffer.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(buffer.samples().size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  PutU32(out, rate * channels * 2);
  PutU16(out, static_cast<std::uint16_t>(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : buffer.samples()) PutU16(out, static_cast<std::uint16_t>(ToPcm16(s)));
  return out;
}

bool WavFile::Inspect(const std::vector<std::uint8_t>& bytes, WavInfo& info, std::string& error) {
  info = WavInfo();
  if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFormat = false;
  // The first chunk follows the RIFF tag, the size and the WAVE tag, 12 bytes together. The RIFF
  // size is not checked against the real length.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = GetU32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop condition guarantees that body is within the file, so this subtraction cannot wrap,
    // whereas adding a huge size to body could on a 32-bit size_t.
    if (size > bytes.size() - body) {
      error = "chunk runs past the end of the file";
      return false;
    }
    if (TagIs(bytes, at, "fmt ")) {
      // The fields read below end at byte 15 of the chunk; longer format chunks are accepted and
      // the rest ignored.
      if (size < 16) {
        error = "format chunk too short";
        return false;
      }
      const std::uint16_t format = GetU16(bytes, body);
      info.channels = GetU16(bytes, body + 2);
      info.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
      const std::uint16_t bits = GetU16(bytes, body + 14);
      if (format != 1 || bits != 16) {
        error = "only 16-bit PCM is supported";
        return false;
      }
      if (info.channels < 1 || info.channels > 2 || info.sampleRate <= 0) {
        error = "unsupported channel count or sample rate";
        return false;
      }
      haveFormat = true;
    } else if (TagIs(bytes, at, "data")) {
      // The frame count divides by the channel count, which is still 0 until a format chunk has
      // been read.
      if (!haveFormat) {
        error = "data chunk before format chunk";
        return false;
      }
      // Integer division drops an incomplete last frame: 10 bytes of stereo data give 2 frames.
      info.frames = size / (2u * static_cast<size_t>(info.channels));
      info.dataOffset = body;
      return true;
    }
    // A chunk of 5 bytes is followed by one padding byte, so the next header starts 6 bytes after
    // the body.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

bool WavFile::Decode(const std::vector<std::uint8_t>& bytes, AudioBuffer& out, std::string& error) {
  out = AudioBuffer();
  WavInfo info;
  if (!Inspect(bytes, info, error)) return false;
  out = AudioBuffer(info.sampleRate, info.channels, info.frames);
  auto& samples = out.samples();
  for (size_t i = 0; i < samples.size(); ++i) {
    // Divides by the factor ToPcm16 multiplies with, so 32767 returns to exactly 1. A file
    // containing -32768 decodes to slightly below -1.
    samples[i] = static_cast<float>(static_cast<std::int16_t>(GetU16(bytes, info.dataOffset + 2 * i))) / 32767.0f;
  }
  return true;
}

bool WavFile::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot open " + path + " for writing";
    return false;
  }
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WavFile::ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  // In one read: byte by byte through a stream iterator is slow enough to show at start-up.
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  file.seekg(0, std::ios::beg);
  // A failed seek or open position query reports -1, which must not reach the resize as a huge
  // unsigned size.
  if (size < 0) {
    error = "cannot read " + path;
    return false;
  }
  bytes.resize(static_cast<size_t>(size));
  // An empty file skips the read and succeeds with an empty vector.
  if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}
