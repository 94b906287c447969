/*
 * Checks sample arithmetic and WAV output on inputs small enough to work out by hand. The signal
 * tests compare whole buffers or their ends after mixing, fading or conversion to 16 bits. The WAV
 * test encodes three samples and reads the header fields back through Little.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/soundgen/signal.h"
#include "tools/soundgen/wav_file.h"

namespace soundgen {
namespace {

TEST(LoopMixing, WhatRunsPastTheEndContinuesAtTheStart) {
  struct Case {
    long offset;
    std::vector<float> expected;
  };
  // Offsets wrap modulo the loop length of 5, so 4, -1 and 9 all start at index 4 and give the
  // same loop.
  const Case cases[] = {
      {0, {1, 2, 3, 0, 0}},
      {3, {3, 0, 0, 1, 2}},
      {4, {2, 3, 0, 0, 1}},
      {-1, {2, 3, 0, 0, 1}},
      {9, {2, 3, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Signal loop(5, 0.0f);
    MixIntoLoop(loop, {1, 2, 3}, c.offset, 1.0f);
    EXPECT_EQ(loop, c.expected) << "offset " << c.offset;
  }
}

TEST(LoopMixing, APartLongerThanTheLoopGoesRoundAgain) {
  Signal loop(2, 0.0f);
  MixIntoLoop(loop, {1, 2, 3, 4, 5}, 0, 2.0f);
  // Index 0 collects (1 + 3 + 5) * 2 = 18, index 1 collects (2 + 4) * 2 = 12.
  EXPECT_EQ(loop, (Signal{18, 12}));
}

TEST(Fading, EndsOnExactSilenceAndLeavesTheStart) {
  Signal tone(1000, 0.5f);
  FadeOutTail(tone, 0.005);
  EXPECT_EQ(tone.back(), 0.0f);
  EXPECT_EQ(tone.front(), 0.5f);
  for (size_t i = 1; i < tone.size(); ++i) EXPECT_LE(tone[i], tone[i - 1]);
}

TEST(Pcm, ClampsBeyondFullScale) {
  // The lower limit is -32767, not -32768: -1.0 gives the same sample as the clamped -1.5.
  EXPECT_EQ(ToPcm16({1.5f, -1.5f, 0.5f, 0.0f, -1.0f}), (std::vector<int16_t>{32767, -32767, 16384, 0, -32767}));
}

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

TEST(WavFile, WritesMono16BitPcmAt44100) {
  const std::vector<uint8_t> wav = EncodeWav({-2, 0, 300});
  ASSERT_EQ(wav.size(), 44u + 6u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes: 50 - 8 = 42.
  EXPECT_EQ(Little(wav, 4, 4), 42u);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Little(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(Little(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(Little(wav, 24, 4), 44100u);  // sample rate
  EXPECT_EQ(Little(wav, 28, 4), 88200u);  // bytes a second
  EXPECT_EQ(Little(wav, 32, 2), 2u);      // bytes a frame
  EXPECT_EQ(Little(wav, 34, 2), 16u);     // bits a sample
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(Little(wav, 40, 4), 6u);
  // The sample -2 in two's complement.
  EXPECT_EQ(Little(wav, 44, 2), 0xfffeu);
  EXPECT_EQ(Little(wav, 48, 2), 300u);
}

}  // namespace
}  // namespace soundgen
