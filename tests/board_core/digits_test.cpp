/*
 * Checks the readers and tables that turn match bits into digits, operators and shapes. One
 * eight-bit pattern is placed at each byte of a 64-bit row and read back through both bit2int and
 * bit2calc, with offset 0 as the top byte. The template tests then check that the square and
 * triangle masks hold the right matches in the right rows.
 */
#include <gtest/gtest.h>

#include <bit>

#include "board/core/digits.h"

namespace board {
namespace {

struct ByteCase {
  std::uint8_t byte;
  // -1 stands for no digit. An empty byte 0x00 reads as 0, just as the drawn zero 0xF6 does.
  int digit;
  int calc;
};

class DigitBytes : public ::testing::TestWithParam<ByteCase> {};

TEST_P(DigitBytes, DecodeAtEveryByteOffset) {
  const ByteCase& c = GetParam();
  for (int offset = 0; offset <= 56; offset += 8) {
    const std::uint64_t word = std::uint64_t{c.byte} << (56 - offset);
    EXPECT_EQ(bit2int(word, offset), c.digit) << "offset " << offset;
    EXPECT_EQ(bit2calc(word, offset), c.calc) << "offset " << offset;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, DigitBytes,
    ::testing::Values(ByteCase{0x00, 0, kNoCalc}, ByteCase{0x24, 1, kNoCalc}, ByteCase{0x26, -1, kNoCalc},
                      ByteCase{0xF6, 0, kNoCalc}, ByteCase{0xE4, 7, kNoCalc}, ByteCase{0xFE, 8, kNoCalc},
                      ByteCase{0xEE, 9, kNoCalc}, ByteCase{0x25, -1, kNoCalc}, ByteCase{0x80, -1, 0},
                      ByteCase{0xC0, -1, 1}, ByteCase{0x20, -1, 2}, ByteCase{0x30, -1, 3},
                      ByteCase{0x40, -1, kNoCalc}, ByteCase{0x10, -1, kNoCalc}));

TEST(DigitBytes, NeighbouringBytesDoNotLeakIn) {
  // Offset 8 holds 0x24, a 1, between two full bytes. 0xFF at offset 0 is no digit, since the 8 is
  // 0xFE and has bit 0 clear.
  const std::uint64_t word = 0xFF24FF0000000000ull;
  EXPECT_EQ(bit2int(word, 8), 1);
  EXPECT_EQ(bit2int(word, 0), -1);
}

TEST(SquareTemplates, SideTwoOutlineCoversItsEightMatches) {
  // Side 2 at column 0: verticals on bits 62 and 58 in two rows, horizontals 61 and 59 on top and bottom.
  const auto& side2 = templte_square[1];
  // The stored masks sit one bit left of column 0, so a right shift of 2c + 1 places them at
  // column c.
  EXPECT_EQ(side2[0] >> 1, (1ull << 62) | (1ull << 58) | (1ull << 61) | (1ull << 59));
  EXPECT_EQ(side2[1] >> 1, (1ull << 62) | (1ull << 58));
  EXPECT_EQ(side2[2] >> 1, (1ull << 61) | (1ull << 59));
  EXPECT_EQ(side2[3], 0u);
}

TEST(TriangleTemplates, EachPatternHasThreeSidesOfItsSizeInItsRows) {
  for (int t = 0; t < 20; ++t) {
    int matches = 0;
    for (int r = 0; r < 6; ++r) {
      EXPECT_EQ(templte_triangle[t][r] != 0, r < num_array_triangle[t]) << "t " << t << " row " << r;
      matches += std::popcount(templte_triangle[t][r]);
    }
    EXPECT_EQ(matches, 3 * kTriangleSizes[t]) << "t " << t;
  }
}

}  // namespace
}  // namespace board
