/*
 * Checks the text keys that stand for positions and slots. Coordinates are rounded to two decimals
 * and joined with a colon, and the parsers must read such text back and refuse malformed input.
 * The text must not vary with the sign of zero or the process locale, or equal positions would get
 * different keys.
 */
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "board/core/position_key.h"

namespace board {
namespace {

struct KeyCase {
  double value;
  const char* text;
};

class KeyCoordinates : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCoordinates, RoundToTwoDecimals) {
  EXPECT_EQ(FormatKeyCoordinate(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, KeyCoordinates,
    ::testing::Values(KeyCase{0.0, "0.00"}, KeyCase{-0.0, "0.00"}, KeyCase{-0.001, "0.00"},
                      KeyCase{-0.0049, "0.00"}, KeyCase{-0.005, "-0.01"}, KeyCase{0.125, "0.13"},
                      KeyCase{-0.125, "-0.13"}, KeyCase{0.375, "0.38"}, KeyCase{2.675, "2.67"},
                      KeyCase{1.999, "2.00"}, KeyCase{-9.996, "-10.00"}, KeyCase{12.5, "12.50"},
                      KeyCase{-1.44, "-1.44"}, KeyCase{static_cast<float>(-0.36), "-0.36"}));

TEST(PositionKey, JoinsXAndYWithAColon) {
  EXPECT_EQ(GetPositionBitMapKey(-1.2, 0.9), "-1.20:0.90");
  EXPECT_EQ(GetPositionBitMapKey(-0.001, 0.004), "0.00:0.00");
}

// A decimal comma for every stream of the process, as a user's locale might give.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(PositionKey, IgnoresTheUsersLocale) {
  // The locale takes ownership of the new facet and deletes it. Streams made from here on use the
  // comma, which the probe confirms.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::ostringstream probe;
  probe << 1.5;
  const std::string key = GetPositionBitMapKey(1.5, -2.25);
  const auto point = CreatePosition("1.50:-2.25");
  // Restored before any assertion, since a failing ASSERT returns at once and would leave the
  // comma in place for later tests.
  std::locale::global(previous);
  ASSERT_EQ(probe.str(), "1,5");
  EXPECT_EQ(key, "1.50:-2.25");
  ASSERT_TRUE(point);
  EXPECT_FLOAT_EQ(point->x, 1.5f);
  EXPECT_FLOAT_EQ(point->y, -2.25f);
}

TEST(PositionKey, CreatePositionReadsKeysBack) {
  const auto point = CreatePosition(GetPositionBitMapKey(-0.72, 1.08));
  ASSERT_TRUE(point);
  EXPECT_FLOAT_EQ(point->x, -0.72f);
  EXPECT_FLOAT_EQ(point->y, 1.08f);
  EXPECT_FALSE(CreatePosition("1.00"));
  EXPECT_FALSE(CreatePosition("a:1"));
  EXPECT_FALSE(CreatePosition("1,5:2"));
}

TEST(SlotValue, FormatsAndParsesRowAndBit) {
  EXPECT_EQ(FormatSlotValue(0, 14), "0:14");
  EXPECT_EQ(ParseSlotValue("7:63"), (SlotValue{7, 63}));
  EXPECT_FALSE(ParseSlotValue("7"));
  EXPECT_FALSE(ParseSlotValue("7:x"));
}

}  // namespace
}  // namespace board
