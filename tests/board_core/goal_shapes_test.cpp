/*
 * Tests how complete squares and triangles are counted and whether those shapes use up the matches
 * on the board. Hand-made figures with known counts come first, then rule tests for strays and
 * search limits. Random boards then compare CountShapes with the slow one-candidate-at-a-time
 * scans, which serve as the reference. A figure passes the goal only if the count is right and no
 * match is left outside a shape, so found and covers_all are checked together.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/core/goal.h"
#include "board/core/shape_search.h"
#include "board/core/slot_layout.h"
#include "tests/board_core/board_builders.h"
#include "tests/board_core/literal_shape_scan.h"

namespace board {
namespace {

using testing::FullSquareGrid;
using testing::FullTriangleBoard;
using testing::MakeStage;
using testing::TriangleSlots;

struct SquareCase {
  const char* name;
  int width;
  int height;
  std::vector<std::uint64_t> bits;
  int squares;
  bool covers_all;
};

std::vector<SquareCase> SquareCases() {
  std::vector<SquareCase> cases;
  cases.push_back({"one_cell", 1, 1, FullSquareGrid(1, 1), 1, true});
  cases.push_back({"block_2x2", 2, 2, FullSquareGrid(2, 2), 5, true});
  // Nine squares of side 1, four of side 2 and one of side 3 make 14.
  cases.push_back({"grid_3x3", 3, 3, FullSquareGrid(3, 3), 14, true});
  // The search has patterns for sides 1 to 7 only. The sum is 280, without the four squares of
  // side 8 and the one of side 9.
  cases.push_back({"grid_9x9_counts_sides_up_to_7", 9, 9, FullSquareGrid(9, 9), 81 + 64 + 49 + 36 + 25 + 16 + 9, true});
  cases.push_back({"strip_3x1", 3, 1, FullSquareGrid(3, 1), 3, true});
  auto stray = FullSquareGrid(2, 2);
  stray[2] &= ~(1ull << 61);  // bottom-left horizontal gone: the lower-left cell and the big square break
  // Two of the five squares are lost. The left vertical of the lower-left cell belonged to just
  // those two, so it is now uncovered and covers_all is false.
  cases.push_back({"block_missing_one_edge", 2, 2, stray, 3, false});
  auto hollow = FullSquareGrid(2, 2);
  hollow[0] &= ~(1ull << 60);  // inner vertical of the top row
  hollow[1] &= ~(1ull << 60);  // inner vertical of the bottom row
  hollow[1] &= ~((1ull << 61) | (1ull << 59));  // middle horizontals
  // The four inner matches are gone, and the eight left are exactly the side-2 outline, so one
  // square covers everything.
  cases.push_back({"hollow_big_square", 2, 2, hollow, 1, true});
  return cases;
}

class SquareCounts : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquareCounts, CountsEveryCompleteOutline) {
  const SquareCase& c = GetParam();
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, c.squares, c.width, c.height, c.bits);
  const ShapeCount count = CountShapes(stage, c.bits);
  EXPECT_EQ(count.found, c.squares);
  EXPECT_EQ(count.covers_all, c.covers_all);
}

INSTANTIATE_TEST_SUITE_P(Figures, SquareCounts, ::testing::ValuesIn(SquareCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SquareRule, StrayMatchOutsideTheSquaresFailsWithMarkOneOn) {
  auto bits = FullSquareGrid(2, 2);
  const Stage stage = MakeStage(kFormSquare, kOperationAdd, 1, 5, 3, 2, bits);
  // The five squares are still complete, so the count mark stays on; the lone match belongs to
  // none of them and fails the figure by coverage.
  testing::SetSquareVertical(bits, 0, 3);  // a lone vertical right of the block
  GoalProgress progress{};
  EXPECT_FALSE(CheckGoalSquare(stage, bits, progress));
  EXPECT_TRUE(progress[1]);
}

TEST(SquareRule, MatchOnARowPastTheGridIsNeverCompared) {
  auto bits = FullSquareGrid(1, 1);
  // A grid of height 1 has rows 0 and 1 only. This match is in row 2, beyond the rows that the
  // coverage test compares.
  bits.push_back(1ull << 62);
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 1, 1, 1, bits);
  GoalProgress progress{};
  EXPECT_TRUE(CheckGoalSquare(stage, bits, progress));
}

struct TriangleCase {
  const char* name;
  int width;
  int height;
  int place_num;
  std::vector<std::uint64_t> bits;
  int triangles;
  bool covers_all;
};

// Each pair is a row and a slot, with slot s at bit 63 - s. Slots come in threes: two slanted
// sides, then a horizontal edge. An upward triangle on row 0 takes slots 0 and 1 there and its
// bottom edge, slot 2, from row 1.
std::vector<TriangleCase> TriangleCases() {
  std::vector<TriangleCase> cases;
  cases.push_back({"single_up", 1, 1, 0, TriangleSlots(2, {{0, 0}, {0, 1}, {1, 2}}), 1, true});
  cases.push_back({"trapezoid_row", 1, 1, 0, FullTriangleBoard(1, 1), 3, true});
  cases.push_back({"hexagon", 1, 2, 0, FullTriangleBoard(1, 2), 6, true});
  // Side-2 triangle split into four, on rows 1 to 3 (row 0 empty): four small and the big one.
  cases.push_back({"split_side_two", 1, 3, 0,
                   TriangleSlots(4, {{1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 5}}), 5, true});
  cases.push_back({"side_two_outline_only", 1, 3, 0,
                   TriangleSlots(4, {{1, 3}, {1, 4}, {2, 0}, {2, 4}, {3, 2}, {3, 5}}), 1, true});
  // Slots 1, 2 and 3 of row 0 close a triangle pointing down; slot 0 is a side of no complete
  // triangle.
  cases.push_back({"down_triangle_with_stray", 1, 1, 0, TriangleSlots(2, {{0, 1}, {0, 2}, {0, 3}, {0, 0}}), 1, false});
  return cases;
}

class TriangleCounts : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleCounts, CountsEveryCompleteOutline) {
  const TriangleCase& c = GetParam();
  Stage stage = MakeStage(kFormTriangle, kOperationMove, 1, c.triangles, c.width, c.height, c.bits);
  stage.place_num = c.place_num;
  const ShapeCount count = CountShapes(stage, c.bits);
  EXPECT_EQ(count.found, c.triangles);
  EXPECT_EQ(count.covers_all, c.covers_all);
}

INSTANTIATE_TEST_SUITE_P(Figures, TriangleCounts, ::testing::ValuesIn(TriangleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriangleRule, PlaceNumOneSearchesOneStartRowFewer) {
  // An up triangle on the last cell row starts at the last row the search allows only when
  // place_num is not 1.
  const auto bits = TriangleSlots(3, {{1, 3}, {1, 4}, {2, 2}});
  Stage stage = MakeStage(kFormTriangle, kOperationMove, 1, 1, 1, 2, bits);
  EXPECT_EQ(CountShapes(stage, bits).found, 1);
  stage.place_num = 1;
  // The expected count comes from the literal scan, so both searches must apply place_num to their
  // start rows in the same way.
  EXPECT_EQ(CountShapes(stage, bits).found, testing::LiteralTriangleScan(stage, bits).found);
}

// Random boards of every size, dense and sparse, with and without stray bits: the row-wide
// counts must agree with the literal scan in count and coverage, hence in marks and result.
std::vector<std::uint64_t> RandomBits(std::mt19937_64& rng, const std::vector<std::uint64_t>& slots,
                                      int density_percent, bool strays) {
  // One row more than the slots need, so that a stray bit can also land past the grid.
  std::vector<std::uint64_t> bits(slots.size() + 1, 0);
  std::uniform_int_distribution<int> percent(0, 99);
  for (std::size_t r = 0; r < slots.size(); ++r) {
    for (int b = 0; b < 64; ++b) {
      // percent gives 0 to 99, so a density of 100 fills every slot and leaves complete boards in
      // the mix.
      if (((slots[r] >> b) & 1) && percent(rng) < density_percent) bits[r] |= 1ull << b;
    }
  }
  // The remainder is taken before the shift, so the bit is always 0 to 63, though bits 0 to 35
  // come up twice as often. It may also hit a real slot, in which case it is no stray.
  if (strays) bits[std::uniform_int_distribution<std::size_t>(0, bits.size() - 1)(rng)] |= 1ull << percent(rng) % 64;
  return bits;
}

TEST(ShapeCountOracle, SquaresAgreeWithTheLiteralScan) {
  // A fixed seed repeats the same boards on each run with the same standard library, so the board
  // number in a failure message leads back to one board. There are 81 sizes, 4 densities and 40
  // boards each, 12960 in all, and one in five gets the extra bit.
  std::mt19937_64 rng(7);
  int boards = 0;
  for (int w = 1; w <= 9; ++w) {
    for (int h = 1; h <= 9; ++h) {
      const Stage shape = MakeStage(kFormSquare, kOperationMove, 1, 0, w, h, std::vector<std::uint64_t>(h + 1, 0));
      const auto slots = SlotMasks(shape);
      for (int density : {60, 85, 95, 100}) {
        for (int i = 0; i < 40; ++i, ++boards) {
          const auto bits = RandomBits(rng, slots, density, i % 5 == 0);
          const ShapeCount fast = CountShapes(shape, bits);
          const ShapeCount literal = testing::LiteralSquareScan(shape, bits);
          ASSERT_EQ(fast.found, literal.found) << w << "x" << h << " board " << boards;
          ASSERT_EQ(fast.covers_all, literal.covers_all) << w << "x" << h << " board " << boards;
        }
      }
    }
  }
}

TEST(ShapeCountOracle, TrianglesAgreeWithTheLiteralScan) {
  std::mt19937_64 rng(11);
  int boards = 0;
  for (int w = 1; w <= 6; ++w) {
    for (int h = 1; h <= 7; ++h) {
      // The literal scan takes one start row fewer for 1 and treats 0 and -1 alike; the fast count
      // has to agree on all three.
      for (int place_num : {0, 1, -1}) {
        Stage shape = MakeStage(kFormTriangle, kOperationMove, 1, 0, w, h, FullTriangleBoard(w, h));
        shape.place_num = place_num;
        const auto slots = SlotMasks(shape);
        for (int density : {70, 90, 100}) {
          for (int i = 0; i < 30; ++i, ++boards) {
            const auto bits = RandomBits(rng, slots, density, i % 5 == 0);
            const ShapeCount fast = CountShapes(shape, bits);
            const ShapeCount literal = testing::LiteralTriangleScan(shape, bits);
            ASSERT_EQ(fast.found, literal.found) << w << "x" << h << " p" << place_num << " board " << boards;
            ASSERT_EQ(fast.covers_all, literal.covers_all) << w << "x" << h << " board " << boards;
          }
        }
      }
    }
  }
}

TEST(ShapeSearch, CompleteShapesComeInSearchOrder) {
  const auto bits = FullSquareGrid(2, 2);
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 5, 2, 2, bits);
  const auto found = FindCompleteShapes(stage, bits);
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found[0].top_row, 0);
  // Order is by side, then top row, then column. Columns 0 and 1 of the top row are shifts of 1
  // and 3, the lower row follows, and the side-2 square with its three rows comes last.
  EXPECT_EQ(found[0].rows[0], templte_square[0][0] >> 1);
  EXPECT_EQ(found[1].rows[0], templte_square[0][0] >> 3);
  EXPECT_EQ(found[2].top_row, 1);
  EXPECT_EQ(found[4].row_count, 3);
}

}  // namespace
}  // namespace board
