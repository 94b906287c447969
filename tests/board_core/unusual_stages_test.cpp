#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "board/core/goal.h"
#include "board/core/shape_search.h"
#include "board/core/slot_layout.h"
#include "board/core/stage.h"
#include "board/core/stage_random.h"
#include "board/core/stage_solver.h"
#include "tests/board_core/board_builders.h"
#include "tests/board_core/literal_shape_scan.h"

namespace board {
namespace {

Stage LoadFixture(const std::string& name) {
  const auto path = std::filesystem::path(UNUSUAL_STAGES_DIR) / name;
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  StageDecodeResult decoded = DecodeStage(bytes);
  EXPECT_TRUE(decoded.stage) << name << ": " << decoded.error;
  return decoded.stage.value_or(Stage{});
}

struct FixtureCase {
  const char* file;
  std::size_t solutions;
  bool answer_among_them;
  bool compare_with_brute_force;  // false where brute force needs tens of millions of goal tests
};

class UnusualStage : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(UnusualStage, FastSearchFindsExactlyWhatBruteForceFinds) {
  const FixtureCase& c = GetParam();
  const Stage stage = LoadFixture(c.file);
  ASSERT_FALSE(CheckBoardLimits(stage)) << *CheckBoardLimits(stage);
  const SolveResult fast = SolveStage(stage);
  ASSERT_FALSE(fast.gave_up);
  EXPECT_EQ(fast.solutions.size(), c.solutions);
  EXPECT_EQ(fast.answer_found, c.answer_among_them);
  // No stage the board takes may keep the fast search busy: these were the slowest found.
  EXPECT_LT(fast.work, 100'000u);
  for (const Bits& end : fast.solutions) EXPECT_TRUE(CheckGoal(stage, end, FinalMatchCounter(stage)).solved);
  if (c.compare_with_brute_force) {
    const SolveResult brute = SolveStage(stage, {.method = SolveMethod::BruteForce, .work_limit = 0});
    EXPECT_EQ(fast.solutions, brute.solutions);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnusualStage,
    ::testing::Values(FixtureCase{"sq_rows11", 1, true, true}, FixtureCase{"sq_rows12", 1, true, true},
                      FixtureCase{"tri_rows11", 1, true, true}, FixtureCase{"tri_w20_left", 1, true, true},
                      // Only row 0 holds slots: the end state keeps the start's second row.
                      FixtureCase{"sd_rows2", 1, false, true}, FixtureCase{"tri_pastheight", 1, true, true},
                      FixtureCase{"tri_move3_slow", 5, false, true},
                      FixtureCase{"sq31x9_full_delete3_slow", 0, false, false}),
    [](const auto& info) { return std::string(info.param.file); });

TEST(UnusualStage, UnknownOperationCodesAreRefusedByName) {
  for (const char* file : {"sq_op0", "sq_op4"}) {
    const auto fault = CheckBoardLimits(LoadFixture(file));
    ASSERT_TRUE(fault) << file;
    EXPECT_NE(fault->find("unknown operation code"), std::string::npos) << *fault;
  }
}

// Triangles of width 20 reach bit 0 on their odd rows; the row-wide count must find what the
// one-candidate scan finds there, with no shift past the word (the sanitizer build checks).
TEST(UnusualStage, WidestTrianglesUseTheRowWordDownToBitZero) {
  for (int height = 2; height <= 7; ++height) {
    const Stage stage =
        testing::MakeStage(kFormTriangle, kOperationDelete, 1, 0, kMaxTriangleWidth, height, testing::FullTriangleBoard(kMaxTriangleWidth, height));
    EXPECT_EQ(SlotMasks(stage)[1] & 1u, 1u);
    const ShapeCount count = CountShapes(stage, stage.initial);
    const ShapeCount literal = testing::LiteralTriangleScan(stage, stage.initial);
    EXPECT_EQ(count.found, literal.found) << height;
    EXPECT_EQ(count.covers_all, literal.covers_all) << height;
  }
}

// Flip `count` random bits of `bits` that are set (or clear) in `among`.
void FlipRandom(StageRandom& random, Bits& bits, const Bits& among, bool set, int count) {
  for (int n = 0; n < count; ++n) {
    Bits candidates(bits.size());
    for (std::size_t r = 0; r < bits.size(); ++r) candidates[r] = RowOrZero(among, static_cast<int>(r)) & (set ? bits[r] : ~bits[r]);
    const auto slots = SlotsOf(candidates);
    if (slots.empty()) return;
    const SlotValue s = slots[random.Below(static_cast<int>(slots.size()))];
    bits[s.row] ^= 1ull << s.bit;
  }
}

// A random stage of a small grid. Most are made backwards from a figure of random shapes, so
// they have solutions; now and then a stray match sits off the slots, in the figure's bottom
// row or past the figure, where only the goal test's own reading says what it does.
Stage RandomShapeStage(StageRandom& random) {
  const int form = random.Chance(50) ? kFormSquare : kFormTriangle;
  const int width = random.Between(1, 3);
  const int height = random.Between(1, 3);
  const int operation = random.Between(kOperationAdd, kOperationMove);
  const int count = random.Between(1, 3);
  Stage stage = testing::MakeStage(form, operation, count, 0, width, height,
                                   std::vector<std::uint64_t>(height + 1 + random.Below(3), 0));
  stage.place_num = random.Chance(20) ? 1 : 0;
  const Bits slots = SlotMasks(stage);
  Bits end = stage.initial;
  const auto shapes = FindCompleteShapes(stage, slots);
  for (int n = random.Between(1, 3); n > 0 && !shapes.empty(); --n) {
    const ShapePlacement& shape = shapes[random.Below(static_cast<int>(shapes.size()))];
    for (int r = 0; r < shape.row_count; ++r) end[shape.top_row + r] |= shape.rows[r] & RowOrZero(slots, shape.top_row + r);
  }
  if (random.Chance(25)) end[random.Below(static_cast<int>(end.size()))] |= 1ull << random.Below(64);
  stage.result_num = random.Chance(85) ? CountShapes(stage, end).found : random.Between(0, 4);
  stage.initial = end;
  if (operation != kOperationDelete) FlipRandom(random, stage.initial, slots, true, count);
  if (operation != kOperationAdd) FlipRandom(random, stage.initial, slots, false, count);
  stage.answer = end;
  return stage;
}

TEST(FastSearch, AgreesWithBruteForceOnRandomSmallStages) {
  StageRandom random(2024);
  int compared = 0;
  int solvable = 0;
  for (int i = 0; i < 600; ++i) {
    const Stage stage = RandomShapeStage(random);
    if (CheckBoardLimits(stage)) continue;
    const SolveResult brute = SolveStage(stage, {.method = SolveMethod::BruteForce, .work_limit = 200'000});
    if (brute.gave_up) continue;
    const SolveResult fast = SolveStage(stage);
    ASSERT_FALSE(fast.gave_up);
    ASSERT_EQ(fast.solutions, brute.solutions) << "random stage " << i;
    ++compared;
    solvable += brute.solutions.empty() ? 0 : 1;
  }
  std::cout << compared << " stages compared, " << solvable << " with solutions\n";
  EXPECT_GT(compared, 400);
  EXPECT_GT(solvable, 60);
}

TEST(SolveStage, GivesUpAtItsWorkLimitAndWhenStopped) {
  const Stage stage = LoadFixture("tri_move3_slow");
  const SolveResult brute = SolveStage(stage, {.method = SolveMethod::BruteForce, .work_limit = 1000});
  EXPECT_TRUE(brute.gave_up);
  EXPECT_LE(brute.goal_tests, 1000u);
  std::atomic<bool> stop{true};
  const SolveResult stopped = SolveStage(stage, {.method = SolveMethod::BruteForce, .work_limit = 0, .stop = &stop});
  EXPECT_TRUE(stopped.gave_up);
  EXPECT_LE(stopped.work, 1024u);
}

}  // namespace
}  // namespace board
