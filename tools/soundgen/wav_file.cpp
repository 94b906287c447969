/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, and then writes
 * it to disk in one call. The sizes in the header come from the sample count, so they are known
 * before the first byte is appended.
 */
#include "tools/soundgen/wav_file.h"

#include <fstream>
#include <stdexcept>

#include "tools/soundgen/signal.h"

namespace soundgen {
namespace {

// WAV fields are little-endian whatever the machine.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  // The lowest byte goes first: 44100 is 0xAC44 and comes out in four bytes as 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and the size field, 8 bytes together, so the 44-byte
  // header counts as 36.
  PutLittle(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittle(out, 16, 4);  // size of the PCM format block
  PutLittle(out, 1, 2);   // PCM
  PutLittle(out, kChannels, 2);
  PutLittle(out, kSampleRate, 4);
  PutLittle(out, kSampleRate * kChannels * kBytesPerSample, 4);
  PutLittle(out, kChannels * kBytesPerSample, 2);
  PutLittle(out, 8 * kBytesPerSample, 2);
  PutTag(out, "data");
  PutLittle(out, dataBytes, 4);
  for (int16_t sample : samples) PutLittle(out, static_cast<uint16_t>(sample), 2);
  return out;
}

void WriteWav(const std::string& path, const std::vector<int16_t>& samples) {
  const std::vector<uint8_t> bytes = EncodeWav(samples);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a failure at that point still shows in the stream state
  // tested next.
  file.close();
  if (!file) throw std::runtime_error("cannot write sound file " + path);
}

}  // namespace soundgen
