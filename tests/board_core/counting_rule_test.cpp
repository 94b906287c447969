/*
 * Pins down when CheckGoal counts a stage as solved: the right figure is not enough unless the
 * required number of matches was really used. Each test builds a start, a board state and a stage,
 * then passes the state with a match counter. In the delete test the counter is the number taken
 * away; in the move and add tests it is the number waiting in the tray.
 */
#include <gtest/gtest.h>

#include "board/core/goal.h"
#include "tests/board_core/board_builders.h"

namespace board {
namespace {

using testing::FullSquareGrid;
using testing::MakeStage;
using testing::SetSquareHorizontal;
using testing::SetSquareVertical;

// One cell with its right side moved one column further right: one move puts it back.
std::vector<std::uint64_t> CellWithDisplacedSide() {
  auto bits = FullSquareGrid(1, 1);
  // Clears the right side at column 1 (62 - 2 * 1 = 60) and sets column 2 (58), so the start
  // differs from a full cell by one match.
  bits[0] &= ~(1ull << 60);
  SetSquareVertical(bits, 0, 2);
  return bits;
}

TEST(CountingRule, MovePutBackOnTheSameSlotIsNoMove) {
  const auto start = FullSquareGrid(2, 1);
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 2, 2, 1, start);
  // The board equals the start, so no match counts as moved although both squares stand.
  const GoalResult result = CheckGoal(stage, start, 0);
  EXPECT_FALSE(result.solved);
  EXPECT_FALSE(result.progress[2]);
  EXPECT_TRUE(result.progress[0]);
}

TEST(CountingRule, TwoMoveStageSolvedInOneMoveIsNotSolved) {
  const auto start = CellWithDisplacedSide();
  const auto figure = FullSquareGrid(1, 1);
  const Stage two_moves = MakeStage(kFormSquare, kOperationMove, 2, 1, 2, 1, start, figure);
  const GoalResult result = CheckGoal(two_moves, figure, 0);
  EXPECT_FALSE(result.solved);
  EXPECT_FALSE(result.progress[2]);
  EXPECT_TRUE(result.progress[0]);
  // The same boards with ope_num 1 are solved, which shows that the move count alone held back the
  // first result.
  const Stage one_move = MakeStage(kFormSquare, kOperationMove, 1, 1, 2, 1, start, figure);
  EXPECT_TRUE(CheckGoal(one_move, figure, 0).solved);
}

TEST(CountingRule, LiftedMatchWaitingInTheTrayIsNotSolved) {
  const auto start = CellWithDisplacedSide();
  auto lifted = start;
  lifted[0] &= ~(1ull << 58);
  // The three sides left form no square and result_num is 0, so the figure count cannot be what
  // withholds the last progress flag.
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 0, 2, 1, start);
  EXPECT_FALSE(CheckGoal(stage, lifted, 1).progress[2]);
}

TEST(CountingRule, DeleteStageRightFigureAfterTwoOfThree) {
  auto start = FullSquareGrid(1, 1);
  SetSquareHorizontal(start, 0, 1);
  SetSquareVertical(start, 0, 2);
  const auto figure = FullSquareGrid(1, 1);
  // The start has two matches beyond the cell, 0:59 and 0:58. Removing both gives the figure, but
  // ope_num asks for three.
  const Stage stage = MakeStage(kFormSquare, kOperationDelete, 3, 1, 2, 1, start, figure);
  const GoalResult after_two = CheckGoal(stage, figure, 2);
  EXPECT_FALSE(after_two.solved);
  EXPECT_EQ(after_two.progress, (GoalProgress{true, true, false}));
}

TEST(CountingRule, AddStageNeedsAnEmptyTray) {
  auto start = FullSquareGrid(1, 1);
  // Row 1 holds just the cell's bottom edge, so clearing the row takes away one match.
  start[1] = 0;
  const auto figure = FullSquareGrid(1, 1);
  const Stage stage = MakeStage(kFormSquare, kOperationAdd, 1, 1, 1, 1, start, figure);
  EXPECT_EQ(CheckGoal(stage, start, 1).progress, (GoalProgress{false, false, false}));
  const GoalResult done = CheckGoal(stage, figure, 0);
  EXPECT_TRUE(done.solved);
  EXPECT_EQ(done.progress, (GoalProgress{true, true, true}));
}

}  // namespace
}  // namespace board
