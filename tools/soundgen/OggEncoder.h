#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth/AudioBuffer.h"

// Encodes audio as Ogg Vorbis (libvorbisenc), for the clips shipped with the game. The stream
// serial number is fixed by the caller, so the same clip always gives the same bytes.
class OggEncoder {
 public:
  // `quality` is libvorbis's VBR quality, -0.1 .. 1. Empty with the reason in `error` on failure.
  static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer, std::uint32_t serial, float quality,
                                          std::string& error);
};
