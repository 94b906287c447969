/*
 * Checks the drawn digits and operators against the segment bytes and against fixed proportions.
 * The first test compares stroke counts for all fourteen symbols, and the second measures the
 * extent of the 8, which uses every segment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/core/digit_art.h"
#include "board/core/digits.h"

namespace board {
namespace {

// Each pass clears the lowest set bit, so the passes equal the bits set: 1011 becomes 1010, 1000,
// then 0, giving 3. A zero byte gives 0.
int SegmentCount(std::uint8_t byte) {
  int n = 0;
  for (; byte; byte &= byte - 1) ++n;
  return n;
}

TEST(DigitArt, DrawsEveryDigitWithItsSegmentsAndTheOperatorsWithTheirStrokes) {
  const std::vector<SymbolArt> art = DigitArt();
  ASSERT_EQ(art.size(), 14u);
  for (int digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(art[digit].label, std::to_string(digit));
    EXPECT_EQ(art[digit].match_count(), SegmentCount(DigitPattern(digit))) << digit;
  }
  EXPECT_EQ(art[7].match_count(), 4);  // our 7 has the upper-left stroke too
  EXPECT_EQ(art[8].match_count(), 7);
  const char* labels[] = {"-", "+", "\u00F7", "\u00D7"};
  const int counts[] = {1, 2, 1, 2};
  // The operators follow the ten digits, so code 0 is entry 10.
  for (int code = 0; code < 4; ++code) {
    EXPECT_EQ(art[10 + code].label, labels[code]);
    EXPECT_EQ(art[10 + code].match_count(), counts[code]) << labels[code];
  }
}

TEST(DigitArt, StrokesAreCentredAndOneMatchApart) {
  const SymbolArt eight = DigitArt()[8];
  // The limits start beyond any stroke of the 8, so the first stroke replaces them. Centred
  // extents of 1 and 2 mean x runs from -0.5 to 0.5 and y from -1 to 1.
  float min_x = 9, max_x = -9, min_y = 9, max_y = -9;
  for (const ArtStroke& s : eight.strokes) {
    min_x = std::min(min_x, s.x);
    max_x = std::max(max_x, s.x);
    min_y = std::min(min_y, s.y);
    max_y = std::max(max_y, s.y);
  }
  EXPECT_NEAR(min_x + max_x, 0, 1e-5);
  EXPECT_NEAR(min_y + max_y, 0, 1e-5);
  EXPECT_NEAR(max_x - min_x, 1.0, 1e-5);  // the two verticals stand one match apart
  EXPECT_NEAR(max_y - min_y, 2.0, 1e-5);  // top bar to bottom bar: two matches
}

}  // namespace
}  // namespace board
