/*
 * Turns a mono or stereo buffer into Ogg Vorbis bytes held in memory. Samples go through the
 * Vorbis analyser in chunks, come out as packets, and one Ogg stream packs these into pages that
 * are appended to the result. The three header packets must enter the stream before the audio
 * does.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {
// The page only points into libogg's own memory, so its bytes are copied before the next call on
// the stream.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}
}  // namespace

std::vector<std::uint8_t> OggEncoder::Encode(const AudioBuffer& buffer, std::uint32_t serial, float quality,
                                             std::string& error) {
  std::vector<std::uint8_t> out;
  const int channels = buffer.channels();
  if (channels < 1 || channels > 2 || buffer.sampleRate() <= 0) {
    error = "only mono or stereo clips can be encoded";
    return out;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, buffer.sampleRate(), quality) != 0) {
    // Only `info` has been set up by now, so it alone is cleared.
    vorbis_info_clear(&info);
    error = "the Vorbis encoder refused the clip's format";
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "stickrun soundgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, static_cast<int>(serial));

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  // The headers on pages of their own, so audio starts on a fresh page.
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  // Pageout hands over a page only once enough data has gathered, so a partly filled one waits for
  // the final flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
      }
    }
  };
  constexpr size_t kChunk = 4096;
  const size_t frames = buffer.frames();
  for (size_t start = 0; start < frames; start += kChunk) {
    // 10000 frames go in as 4096, 4096 and 1808.
    const size_t n = std::min(kChunk, frames - start);
    float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c) in[c][i] = buffer.At(start + i, c);
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // An empty clip skips the loop and still ends its stream here.
  vorbis_analysis_wrote(&dsp, 0);  // end of stream
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  // Torn down in reverse order, because `dsp` refers to `info` until it is cleared.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
