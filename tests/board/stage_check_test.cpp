/*
 * Checks which stages the board accepts and how it words a refusal. Grid builds blank stages of a
 * chosen size, which the parameterised cases use to probe both sides of each height limit and the
 * row count. The position key tests fill a layout by hand to force or avoid a collision, and the
 * last test sweeps the accepted grid sizes through CheckStageForBoard.
 */
#include "board/stage_check.h"

#include <gtest/gtest.h>

#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::Stage;

// The row count is passed apart from the height so that a case can make them disagree; a
// well-formed grid has height + 1 rows, the last one holding the bottom edges.
Stage Grid(int form, int width, int height, int rows) {
  Stage stage = MakeStage(form, board::kOperationMove, 1, std::vector<std::uint64_t>(rows, 0),
                          std::vector<std::uint64_t>(rows, 0), 1, width, height);
  // Level 2 and stage 7 give the "stage 2-7" that the rejection messages are searched for.
  stage.level = 2;
  stage.stage = 7;
  return stage;
}

struct LimitCase {
  const char* name;
  Stage stage;
  const char* reason;  // empty: the board takes the stage
};

class BoardLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(BoardLimits, StagesBeyondTheGoalTestsArraysAreRejectedByName) {
  const auto problem = board::CheckStageForBoard(GetParam().stage);
  if (std::string(GetParam().reason).empty()) {
    EXPECT_FALSE(problem) << *problem;
  } else {
    // The assertion has to stop the test here, because the lines after it dereference the problem.
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("stage 2-7"), std::string::npos) << *problem;
    EXPECT_NE(problem->find(GetParam().reason), std::string::npos) << *problem;
  }
}

// Square grids pass at height 9 and fail at 10; triangle grids pass at 7 and fail at 8. Those four
// have the full height + 1 rows, so only the size can decide them. The height 3 case holds 3 rows
// where 4 are needed.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BoardLimits,
    testing::Values(LimitCase{"SquaresNineHigh", Grid(board::kFormSquare, 2, 9, 10), ""},
                    LimitCase{"SquaresTenHigh", Grid(board::kFormSquare, 2, 10, 11), "height 10"},
                    LimitCase{"TrianglesSevenHigh", Grid(board::kFormTriangle, 2, 7, 8), ""},
                    LimitCase{"TrianglesEightHigh", Grid(board::kFormTriangle, 2, 8, 9), "height 8"},
                    LimitCase{"SquaresWithTooFewRows", Grid(board::kFormSquare, 2, 3, 3), "holds 3 rows"},
                    LimitCase{"DigitsWithNoRows", Grid(board::kFormDigit, 0, 0, 0), "holds 0 rows"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(PositionKeys, TwoSlotsRoundingToOnePointAreReportedWithTheirValuesAndKey) {
  board::StageLayout layout;
  layout.entries.push_back({0.101f, 0.5f, 0, 0, 62});
  layout.entries.push_back({0.5f, 0.5f, -90, 0, 61});
  // 0.104 and 0.498 round to 0.10 and 0.50, the same key as 0.101 and 0.5 in the first entry. The
  // unrelated entry in between means that comparing neighbours alone would miss the pair.
  layout.entries.push_back({0.104f, 0.498f, 0, 1, 60});
  const auto collision = board::FindPositionKeyCollision(layout);
  ASSERT_TRUE(collision);
  EXPECT_EQ(*collision, "slots 0:62 and 1:60 share the position key 0.10:0.50");
}

TEST(PositionKeys, FixedStrokesMayShareASlotsPoint) {
  board::StageLayout layout;
  // Bit -1 marks a stroke that is no slot, so its point may coincide with that of slot 0:12.
  layout.entries.push_back({0, 0.5f, -45, 0, -1, board::SlotKind::OperatorStroke});
  layout.entries.push_back({0, 0.5f, 45, 0, 12});
  EXPECT_FALSE(board::FindPositionKeyCollision(layout));
}

// The layouts give every slot its own key for every grid the board takes, so a collision can
// only come from malformed content.
TEST(PositionKeys, EveryGridWithinTheLimitsLaysOutWithDistinctKeys) {
  for (int width = 1; width <= board::kMaxSquareWidth; ++width)
    for (int height = 1; height <= 9; ++height)
      EXPECT_FALSE(board::CheckStageForBoard(Grid(board::kFormSquare, width, height, height + 1)))
          << "squares " << width << " x " << height;
  for (int width = 1; width <= board::kMaxTriangleWidth; ++width)
    for (int height = 1; height <= 7; ++height)
      for (int placeNum : {0, -1})
        for (bool firstRowUsed : {false, true}) {
          // Each triangle size is laid out four times: place_num 0 or -1, with row 0 of the start
          // empty or holding slot 63.
          Stage stage = Grid(board::kFormTriangle, width, height, height + 1);
          stage.place_num = placeNum;
          if (firstRowUsed) stage.initial[0] = Bits({63});
          EXPECT_FALSE(board::CheckStageForBoard(stage)) << "triangles " << width << " x " << height;
        }
}

}  // namespace
}  // namespace board_test
