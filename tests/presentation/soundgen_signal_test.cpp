/*
 * Tests the sound building blocks on signals short enough to work out by hand, comparing whole
 * results for loop mixing and 16-bit conversion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/soundgen/signal.h"

namespace soundgen {
namespace {

TEST(LoopMixing, WhatRunsPastTheEndContinuesAtTheStart) {
  struct Case {
    long offset;
    std::vector<float> expected;
  };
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
  // Sample 0 gathers 1 + 3 + 5 and sample 1 gathers 2 + 4; the gain of 2 makes 18 and 12.
  MixIntoLoop(loop, {1, 2, 3, 4, 5}, 0, 2.0f);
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
  // 0.5 * 32767 is 16383.5, rounded up to 16384.
  EXPECT_EQ(ToPcm16({1.5f, -1.5f, 0.5f, 0.0f, -1.0f}), (std::vector<int16_t>{32767, -32767, 16384, 0, -32767}));
}

}  // namespace
}  // namespace soundgen
