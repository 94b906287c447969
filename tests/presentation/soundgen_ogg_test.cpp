#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/soundgen/catalogue.h"
#include "tools/soundgen/ogg_file.h"

namespace soundgen {
namespace {

// A file read back as a player's decoder reads it.
struct Decoded {
  int channels = 0;
  long rate = 0;
  Signal samples;
};

struct MemoryFile {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t ReadMemory(void* into, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const size_t n = std::min(size * count, file->bytes->size() - file->at);
  std::memcpy(into, file->bytes->data() + file->at, n);
  file->at += n;
  return size ? n / size : 0;
}

Decoded Decode(const std::vector<uint8_t>& bytes) {
  MemoryFile file{&bytes};
  OggVorbis_File vf;
  const ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
  Decoded out;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return out;
  const vorbis_info* info = ov_info(&vf, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n <= 0) break;
    out.samples.insert(out.samples.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&vf);
  return out;
}

// Ten times the base-10 logarithm of the signal's energy over the energy of what coding changed.
double SignalToNoiseDb(const Signal& original, const Signal& decoded) {
  double signal = 0, noise = 0;
  for (size_t i = 0; i < original.size(); ++i) {
    signal += double(original[i]) * original[i];
    noise += double(original[i] - decoded[i]) * (original[i] - decoded[i]);
  }
  return 10.0 * std::log10(signal / noise);
}

TEST(OggFile, DecodesToOneChannelAtTheGamesRateWithEverySample) {
  for (size_t length : {1u, 1000u, 4096u, 44101u}) {
    Signal tone(length);
    for (size_t i = 0; i < length; ++i) tone[i] = 0.5f * static_cast<float>(std::sin(kTwoPi * 440.0 * i / kSampleRate));
    const Decoded decoded = Decode(EncodeOgg(tone, kMusicQuality));
    EXPECT_EQ(decoded.channels, 1) << length;
    EXPECT_EQ(decoded.rate, kSampleRate) << length;
    EXPECT_EQ(decoded.samples.size(), length) << "a loop must restart on its own first sample";
  }
}

// What the player hears is the rendered sound: every clip comes back from its file with what
// the coding changed far below the sound itself (about 30 dB at the qualities chosen; a shift,
// a wrong rate or a lost stretch would bring it near 0).
TEST(OggFile, EveryClipSoundsAsRendered) {
  for (const Clip& clip : AllClips()) {
    const Signal rendered = clip.render();
    const Decoded decoded = Decode(EncodeOgg(rendered, clip.quality));
    ASSERT_EQ(decoded.samples.size(), rendered.size()) << clip.fileName;
    EXPECT_GT(SignalToNoiseDb(rendered, decoded.samples), 25.0) << clip.fileName;
  }
}

TEST(OggFile, TheSameSoundGivesTheSameBytes) {
  const Signal clip = AllClips().front().render();
  EXPECT_EQ(EncodeOgg(clip, kEffectQuality), EncodeOgg(clip, kEffectQuality));
}

}  // namespace
}  // namespace soundgen
