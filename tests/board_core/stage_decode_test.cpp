/*
 * Stage records are decoded from bytes and encoded back, and then stages are held against two sets
 * of limits. The decoding tests use bytes that hold their own position, so a row's value shows
 * where it was read. CheckBoardLimits covers what the work arrays can hold and the plain sense of
 * the header; CheckStageLimits is stricter and also refuses stages that no play could solve. Both
 * return an optional text, where nothing means the stage is accepted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/core/stage.h"
#include "board_builders.h"

namespace board {
namespace {

// Each byte holds its own index. The sizes used here stay far below 256, so no value comes twice.
std::vector<std::uint8_t> Bytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

// The little-endian word made of bytes offset .. offset + 7 of Bytes().
std::uint64_t WordAt(std::size_t offset) {
  // The highest byte goes in first and ends up on top: offset 16 gives 0x1716151413121110.
  std::uint64_t word = 0;
  for (int i = 7; i >= 0; --i) word = (word << 8) | static_cast<std::uint8_t>(offset + i);
  return word;
}

// A resource length and the byte offsets at which the rows of each bitmap must be found.
struct SizeCase {
  std::size_t size;
  std::vector<std::size_t> initial_offsets;
  std::vector<std::size_t> answer_offsets;
};

class DecodeSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DecodeSizes, RowsComeFromWholeRowPairsOnly) {
  const SizeCase& c = GetParam();
  const auto bytes = Bytes(c.size);
  const StageDecodeResult result = DecodeStage(bytes);
  ASSERT_TRUE(result.stage) << result.error;
  std::vector<std::uint64_t> initial, answer;
  for (auto offset : c.initial_offsets) initial.push_back(WordAt(offset));
  for (auto offset : c.answer_offsets) answer.push_back(WordAt(offset));
  EXPECT_EQ(result.stage->initial, initial);
  EXPECT_EQ(result.stage->answer, answer);
}

// After the 16 header bytes each pair of rows takes 16 more, and all start rows come before all
// answer rows. Size 50 leaves 34 bytes: two pairs, starts at 16 and 24, answers at 32 and 40, two
// bytes unused. Size 47 leaves 31, so just one pair, and 23 or 31 leave none, which is no error.
INSTANTIATE_TEST_SUITE_P(ResourceLengths, DecodeSizes,
                         ::testing::Values(SizeCase{32, {16}, {24}}, SizeCase{50, {16, 24}, {32, 40}},
                                           SizeCase{47, {16}, {24}}, SizeCase{16, {}, {}},
                                           SizeCase{23, {}, {}}, SizeCase{31, {}, {}}));

TEST(DecodeStage, ResourceShorterThanItsHeaderIsAnError) {
  // 15 is one byte short of a header; 16, tested above, is enough for a stage without rows.
  for (std::size_t size : {0u, 1u, 15u}) {
    const auto bytes = Bytes(size);
    const StageDecodeResult result = DecodeStage(bytes);
    EXPECT_FALSE(result.stage) << size;
    EXPECT_NE(result.error.find("header"), std::string::npos) << result.error;
  }
}

TEST(DecodeStage, HeaderFieldsAreSignExtendedLittleEndian) {
  // Seven fields of two bytes, low byte first: FF FF is -1, F6 FF is -10, and 34 12 is 0x1234. The
  // last two bytes fill the header up to 16 and belong to no field tested here.
  std::vector<std::uint8_t> bytes = {3, 0, 2, 0, 4, 0, 0xFF, 0xFF, 0xF6, 0xFF, 0x0A, 0x00, 0x34, 0x12, 9, 9};
  const StageDecodeResult result = DecodeStage(bytes);
  ASSERT_TRUE(result.stage);
  EXPECT_EQ(result.stage->form, 3);
  EXPECT_EQ(result.stage->operation, 2);
  EXPECT_EQ(result.stage->ope_num, 4);
  EXPECT_EQ(result.stage->place_num, -1);
  EXPECT_EQ(result.stage->result_num, -10);
  EXPECT_EQ(result.stage->width, 10);
  EXPECT_EQ(result.stage->height, 0x1234);
}

TEST(EncodeStage, DecodesBackToTheSameRecord) {
  Stage stage;
  stage.form = 2;
  stage.operation = 3;
  stage.ope_num = 2;
  stage.place_num = -1;
  stage.result_num = 6;
  stage.width = 3;
  stage.height = 2;
  // Rows with the top bit, the bottom bit or all bits set would show a lost sign bit or a wrong
  // byte order.
  stage.initial = {0x8000000000000001ull, 42, 7};
  stage.answer = {1, 2, 0xFFFFFFFFFFFFFFFFull};
  const auto bytes = EncodeStage(stage);
  // The header, then three rows of 8 bytes for each of the two bitmaps.
  EXPECT_EQ(bytes.size(), 16u + 48u);
  const StageDecodeResult result = DecodeStage(bytes);
  ASSERT_TRUE(result.stage);
  EXPECT_EQ(*result.stage, stage);
}

// `rows` is the length of both bitmaps, set apart from the height so that the two can disagree.
struct LimitCase {
  int form;
  int height;
  std::size_t rows;
  bool accepted;
};

class BoardLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BoardLimits, RejectsWhatTheWorkArraysCannotHold) {
  const LimitCase& c = GetParam();
  Stage stage;
  stage.form = c.form;
  stage.operation = kOperationMove;
  stage.width = 2;
  stage.height = c.height;
  stage.initial.assign(c.rows, 0);
  stage.answer.assign(c.rows, 0);
  const auto fault = CheckBoardLimits(stage);
  EXPECT_EQ(!fault.has_value(), c.accepted) << (fault ? *fault : "accepted");
}

// A grid of height h needs h + 1 rows: form 1 passes with 9 and 10, fails at height 10, and fails
// with 3 rows for height 3. Form 2 stops at height 7. Forms 3 and 4 need one row whatever the
// height says.
INSTANTIATE_TEST_SUITE_P(
    Forms, BoardLimits,
    ::testing::Values(LimitCase{1, 9, 10, true}, LimitCase{1, 10, 11, false}, LimitCase{1, 3, 3, false},
                      LimitCase{2, 7, 8, true}, LimitCase{2, 8, 9, false}, LimitCase{2, 2, 2, false},
                      LimitCase{3, 0, 1, true}, LimitCase{3, 0, 0, false}, LimitCase{4, 5, 1, true},
                      LimitCase{4, 0, 0, false}));

TEST(BoardLimits, RejectsGridsWiderThanARowWord) {
  Stage squares;
  squares.form = kFormSquare;
  squares.operation = kOperationMove;
  squares.height = 1;
  squares.width = 32;
  // Two rows are right for a height of 1, so the width alone decides each result below.
  squares.initial.assign(2, 0);
  squares.answer.assign(2, 0);
  // A fault counts as true, so EXPECT_TRUE here means refused and EXPECT_FALSE means accepted.
  EXPECT_TRUE(CheckBoardLimits(squares));
  squares.width = 31;
  EXPECT_FALSE(CheckBoardLimits(squares));
  Stage triangles = squares;
  triangles.form = kFormTriangle;
  triangles.width = 21;
  EXPECT_TRUE(CheckBoardLimits(triangles));
  triangles.width = 20;
  EXPECT_FALSE(CheckBoardLimits(triangles));
}

// Header fields for CheckBoardLimits, with a piece of the text the refusal must hold.
struct HeaderCase {
  const char* name;
  int form;
  int operation;
  int ope_num;
  int result_num;
  const char* refusal;  // nullptr: accepted
};

class HeaderCodes : public ::testing::TestWithParam<HeaderCase> {};

// A stage of these header fields and `rows` empty rows in both bitmaps.
Stage HeaderStage(int form, int operation, int ope_num, int result_num, int width, int height, int rows) {
  return testing::MakeStage(form, operation, ope_num, result_num, width, height, std::vector<std::uint64_t>(rows, 0));
}

// The fault is nothing when refusal is nullptr, else a text holding refusal.
void ExpectRefusal(const std::optional<std::string>& fault, const char* refusal) {
  if (refusal == nullptr) {
    // The message is built only when the expectation fails, so the fault is read only when there
    // is one.
    EXPECT_FALSE(fault) << *fault;
  } else {
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(refusal), std::string::npos) << *fault;
  }
}

// A stage no play could solve is refused with its reason instead of shown as a move stage.
TEST_P(HeaderCodes, RefuseUnknownOperationsAndNegativeCounts) {
  const HeaderCase& c = GetParam();
  // A 1 x 1 grid with its two rows fits the board, which leaves the header codes as the only
  // ground for refusal.
  ExpectRefusal(CheckBoardLimits(HeaderStage(c.form, c.operation, c.ope_num, c.result_num, 1, 1, 2)), c.refusal);
}

// The last argument names each test after its case; such names may hold no minus sign, hence
// operation_minus_1. A count of zero passes here but is refused by CheckStageLimits below.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderCodes,
    ::testing::Values(HeaderCase{"operation_0", kFormSquare, 0, 1, 1, "unknown operation code 0"},
                      HeaderCase{"operation_4", kFormSquare, 4, 1, 1, "unknown operation code 4"},
                      HeaderCase{"operation_minus_1", kFormDigit, -1, 1, 0, "unknown operation code -1"},
                      HeaderCase{"negative_count", kFormTriangle, kOperationAdd, -1, 1, "negative number of matches"},
                      HeaderCase{"negative_goal", kFormSquare, kOperationDelete, 1, -2, "negative number of shapes"},
                      // On a delete equation the goal field is a tens flag, which may be negative.
                      HeaderCase{"equation_tens_flag", kFormDigit, kOperationDelete, 1, -10, nullptr},
                      HeaderCase{"zero_count", kFormSquare, kOperationMove, 0, 1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct StageLimitCase {
  const char* name;
  int form;
  int operation;
  int ope_num;
  int result_num;
  int width;
  int height;
  const char* refusal;  // nullptr: played
};

class StageLimits : public ::testing::TestWithParam<StageLimitCase> {};

// What the stage tool's check refuses, the game does not play.
TEST_P(StageLimits, RefuseWhatNoPlayCouldSolve) {
  const StageLimitCase& c = GetParam();
  // Four rows are more than a 2 x 2 grid needs, and spare rows are no fault.
  ExpectRefusal(CheckStageLimits(HeaderStage(c.form, c.operation, c.ope_num, c.result_num, c.width, c.height, 4)),
                c.refusal);
}

// The count may run from 1 to the tray's size, both ends included. A grid of -1 by -1 is listed
// because the product of its sides is 1, so a test on the product would let it through. On the
// equation a width and a goal of -10 are both accepted, as its width is no grid size.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageLimits,
    ::testing::Values(StageLimitCase{"squares", kFormSquare, kOperationMove, 1, 1, 2, 2, nullptr},
                      StageLimitCase{"full_tray", kFormSimpleDigit, kOperationAdd, kTraySlotCount, 0, 0, 0, nullptr},
                      StageLimitCase{"equation_tens_flag", kFormDigit, kOperationDelete, 1, -10, -10, 0, nullptr},
                      StageLimitCase{"form_0", 0, kOperationMove, 1, 1, 2, 2, "unknown form 0"},
                      StageLimitCase{"form_5", 5, kOperationMove, 1, 1, 2, 2, "unknown form 5"},
                      StageLimitCase{"operation_4", kFormSquare, 4, 1, 1, 2, 2, "unknown operation code 4"},
                      StageLimitCase{"no_matches", kFormSquare, kOperationMove, 0, 1, 2, 2, "outside 1 to the tray's 6"},
                      StageLimitCase{"add_32767", kFormSquare, kOperationAdd, 32767, 1, 2, 2, "outside 1 to the tray's 6"},
                      StageLimitCase{"goal_of_none", kFormTriangle, kOperationMove, 1, 0, 2, 2, "goal of 0 shapes"},
                      StageLimitCase{"grid_minus1_by_minus1", kFormSquare, kOperationMove, 1, 1, -1, -1, "grid -1x-1 is empty"},
                      StageLimitCase{"triangles_3_by_minus1", kFormTriangle, kOperationMove, 1, 1, 3, -1, "is empty"},
                      StageLimitCase{"triangles_minus3_by_2", kFormTriangle, kOperationMove, 1, 1, -3, 2, "is empty"},
                      StageLimitCase{"squares_too_tall", kFormSquare, kOperationMove, 1, 1, 2, 10, "10 rows"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board
