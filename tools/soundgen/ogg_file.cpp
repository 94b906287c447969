#include "tools/soundgen/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

// One serial number for every file: each holds a single stream, and a fixed one keeps the
// output byte for byte the same from build to build.
constexpr int kStreamSerial = 0x4d617463;
// Samples handed to the encoder at a time.
constexpr int kChunk = 4096;

void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// libvorbis's states, set up and torn down in the order its documentation gives.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  explicit Encoder(float quality) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("the Vorbis encoder refuses quality " + std::to_string(quality));
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kStreamSerial);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Encode what the analysis has been given so far and append the full pages.
  void Drain(std::vector<uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
      }
    }
  }
};

}  // namespace

std::vector<uint8_t> EncodeOgg(const Signal& signal, float quality) {
  Encoder encoder(quality);
  std::vector<uint8_t> out;
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&encoder.stream, &identification);
  ogg_stream_packetin(&encoder.stream, &comments);
  ogg_stream_packetin(&encoder.stream, &codebooks);
  // The headers end their page, so the sound starts on a page of its own.
  ogg_page page;
  while (ogg_stream_flush(&encoder.stream, &page) != 0) Append(out, page);

  for (size_t at = 0; at < signal.size(); at += kChunk) {
    const int count = static_cast<int>(std::min<size_t>(kChunk, signal.size() - at));
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, count);
    for (int i = 0; i < count; ++i) buffer[0][i] = std::clamp(signal[at + i], -1.0f, 1.0f);
    vorbis_analysis_wrote(&encoder.dsp, count);
    encoder.Drain(out);
  }
  vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the sound
  encoder.Drain(out);
  while (ogg_stream_flush(&encoder.stream, &page) != 0) Append(out, page);
  return out;
}

void WriteOgg(const std::string& path, const Signal& signal, float quality) {
  const std::vector<uint8_t> bytes = EncodeOgg(signal, quality);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write sound file " + path);
}

}  // namespace soundgen
