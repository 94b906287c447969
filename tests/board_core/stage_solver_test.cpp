#include <gtest/gtest.h>

#include <map>

#include "board/core/stage.h"
#include "tests/board_core/board_builders.h"
#include "board/core/stage_solver.h"

namespace board {
namespace {

using board::testing::FullSquareGrid;
using board::testing::FullTriangleBoard;
using board::testing::MakeStage;
using board::testing::SetSquareHorizontal;
using board::testing::SetSquareVertical;

// Two cells side by side starting at column `left` of a one-row grid.
Bits TwoCells(int left) {
  Bits bits(2, 0);
  for (int c = left; c < left + 2; ++c) {
    SetSquareHorizontal(bits, 0, c);
    SetSquareHorizontal(bits, 1, c);
  }
  for (int c = left; c <= left + 2; ++c) SetSquareVertical(bits, 0, c);
  return bits;
}

struct SolveCase {
  const char* name;
  board::Stage stage;
  std::size_t solutions;
};

std::vector<SolveCase> HandCountedStages() {
  std::vector<SolveCase> cases;
  {
    // Two cells with the right side missing: only putting it back makes two squares.
    auto start = FullSquareGrid(2, 1);
    start[0] &= ~(1ull << 58);
    cases.push_back({"add_back_the_missing_side", MakeStage(board::kFormSquare, board::kOperationAdd, 1, 2, 2, 1, start, FullSquareGrid(2, 1)), 1});
    // The same with a match in a row past the figure: never drawn, lifted or compared, so it
    // stays where it is and the one way remains.
    auto stray = start;
    stray.push_back(1ull << 62);
    cases.push_back({"match_past_the_figure_stays_put", MakeStage(board::kFormSquare, board::kOperationAdd, 1, 2, 2, 1, stray), 1});
  }
  {
    // Two cells, delete three to keep one square: either cell can stay.
    auto left = FullSquareGrid(1, 1);
    left.resize(2);
    cases.push_back({"keep_either_cell", MakeStage(board::kFormSquare, board::kOperationDelete, 3, 1, 2, 1, FullSquareGrid(2, 1), left), 2});
  }
  {
    // Two cells at the left of a three-cell strip: three moves slide them right, the only
    // other way to make two squares of seven matches.
    cases.push_back({"slide_the_block", MakeStage(board::kFormSquare, board::kOperationMove, 3, 2, 3, 1, TwoCells(0), TwoCells(1)), 1});
  }
  {
    // A full three-cell strip has no empty slot, so no match can move anywhere.
    cases.push_back({"no_other_figure", MakeStage(board::kFormSquare, board::kOperationMove, 1, 3, 3, 1, FullSquareGrid(3, 1)), 0});
  }
  {
    // A 2x2 block (five squares): deleting the two outer sides of a corner cell leaves three
    // cells and no side-2 square; four corners to choose from, and no other figure of ten.
    cases.push_back({"block_loses_a_corner", MakeStage(board::kFormSquare, board::kOperationDelete, 2, 3, 2, 2, FullSquareGrid(2, 2)), 4});
  }
  {
    // A row of three triangles, delete two: an up triangle's two free sides go, leaving the
    // down triangle and the other up one; two ways.
    cases.push_back({"trapezoid_keeps_two", MakeStage(board::kFormTriangle, board::kOperationDelete, 2, 2, 1, 1, FullTriangleBoard(1, 1)), 2});
  }
  {
    // The hexagon of six triangles, delete one match for five triangles: any of the six outer
    // sides (the broken triangle's spokes still belong to its neighbours). Deleting a spoke
    // breaks two triangles and strands their outer sides.
    cases.push_back({"hexagon_loses_an_outer_side", MakeStage(board::kFormTriangle, board::kOperationDelete, 1, 5, 1, 2, FullTriangleBoard(1, 2)), 6});
    cases.push_back({"hexagon_never_keeps_four", MakeStage(board::kFormTriangle, board::kOperationDelete, 1, 4, 1, 2, FullTriangleBoard(1, 2)), 0});
  }
  return cases;
}

class HandCounted : public ::testing::TestWithParam<SolveCase> {};

TEST_P(HandCounted, FindsEveryEndStateAndAgreesWithBruteForce) {
  const SolveCase& c = GetParam();
  const SolveResult pruned = SolveStage(c.stage, {.method = SolveMethod::Pruned});
  const SolveResult brute = SolveStage(c.stage, {.method = SolveMethod::BruteForce});
  EXPECT_EQ(pruned.solutions.size(), c.solutions);
  EXPECT_EQ(pruned.solutions, brute.solutions);
  EXPECT_LE(pruned.goal_tests, brute.goal_tests);
}

INSTANTIATE_TEST_SUITE_P(Stages, HandCounted, ::testing::ValuesIn(HandCountedStages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolveStage, StoredAnswerIsReportedAmongTheSolutions) {
  auto start = FullSquareGrid(2, 1);
  start[0] &= ~(1ull << 58);
  const auto stage = MakeStage(board::kFormSquare, board::kOperationAdd, 1, 2, 2, 1, start, FullSquareGrid(2, 1));
  EXPECT_TRUE(SolveStage(stage).answer_found);
  auto wrong = stage;
  wrong.answer = start;
  EXPECT_FALSE(SolveStage(wrong).answer_found);
}

TEST(SolveStage, NumberStageAcceptsOnlyItsAnswer) {
  const std::uint64_t six = std::uint64_t{board::DigitPattern(6)} << 40;
  const std::uint64_t eight = std::uint64_t{board::DigitPattern(8)} << 40;
  const auto stage = MakeStage(board::kFormSimpleDigit, board::kOperationAdd, 1, 0, 0, 0, {six}, {eight});
  const SolveResult result = SolveStage(stage);
  ASSERT_EQ(result.solutions.size(), 1u);
  EXPECT_TRUE(result.answer_found);
}

TEST(MovesBetween, ListsLiftsAndPlacesInRowAndBitOrder) {
  const MoveList moves = MovesBetween(TwoCells(0), TwoCells(1));
  EXPECT_EQ(moves.removed, (std::vector<SlotValue>{{0, 62}, {0, 61}, {1, 61}}));
  EXPECT_EQ(moves.added, (std::vector<SlotValue>{{0, 57}, {0, 56}, {1, 57}}));
}

TEST(EnumerateShapeFigures, GroupsFiguresByTheirShapeCount) {
  // The 2x2 block with two deletions: three cells in an L (four ways), or the outline with one
  // inner cell whose two inner sides stay (four ways: two squares, the cell and the outline).
  const auto stage = MakeStage(board::kFormSquare, board::kOperationDelete, 2, 0, 2, 2, FullSquareGrid(2, 2));
  const auto figures = EnumerateShapeFigures(stage, 30, 0);
  ASSERT_TRUE(figures);
  std::map<int, std::size_t> counts;
  for (const auto& [shapes, list] : *figures) counts[shapes] = list.size();
  EXPECT_EQ(counts, (std::map<int, std::size_t>{{2, 4}, {3, 4}}));
  EXPECT_FALSE(EnumerateShapeFigures(stage, 30, 1));
}

}  // namespace
}  // namespace board
