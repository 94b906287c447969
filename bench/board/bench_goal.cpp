// Cost of the goal test that runs after every flight, on the largest boards the game holds.
#include <benchmark/benchmark.h>

#include "board/core/digits.h"
#include "board/core/goal.h"
#include "board/core/slot_layout.h"
#include "tests/board_core/literal_shape_scan.h"

namespace {

// The target count is measured from the full board itself, so the stage starts out already meeting
// its goal and the timed test looks at a board with every slot filled.
board::Stage FullBoard(int form, int width, int height) {
  board::Stage stage;
  stage.form = form;
  stage.operation = board::kOperationDelete;
  stage.ope_num = 0;
  stage.width = width;
  stage.height = height;
  // The zeroed rows give the stage its row count before SlotMasks is asked for its slots. There is
  // one row more than the height, for the edge that closes the last cells: a height of 9 gives 10
  // rows.
  stage.initial.assign(height + 1, 0);
  stage.answer = stage.initial;
  stage.initial = board::SlotMasks(stage);
  stage.answer = stage.initial;
  // This has to follow the filling of initial, since the count is taken from those rows; counted
  // earlier, the target would be that of an empty board.
  stage.result_num = board::CountShapes(stage, stage.initial).found;
  return stage;
}

board::Stage TwoDigitEquation() {
  using board::DigitPattern;
  board::Stage stage;
  stage.form = board::kFormDigit;
  stage.operation = board::kOperationMove;
  stage.ope_num = 1;
  // The row spells 12 + 34 = 46, a true equation: two digits each from bits 56, 40 and 24, then
  // bar bit 15 and vertical bit 14, which together read as plus. Each pattern is widened to 64
  // bits before its shift, because a byte promotes only to int and could not be shifted that far.
  const std::uint64_t row = std::uint64_t{DigitPattern(1)} << 56 | std::uint64_t{DigitPattern(2)} << 48 |
                            std::uint64_t{DigitPattern(3)} << 40 | std::uint64_t{DigitPattern(4)} << 32 |
                            std::uint64_t{DigitPattern(4)} << 24 | std::uint64_t{DigitPattern(6)} << 16 |
                            (1ull << 15) | (1ull << 14);
  stage.initial = {row};
  stage.answer = {row};
  return stage;
}

// The caller builds the stage as an argument, so its making stays outside the timed loop.
void RunGoal(benchmark::State& state, const board::Stage& stage) {
  for (auto _ : state) {
    const board::GoalResult result = board::CheckGoal(stage, stage.initial, 0);
    benchmark::DoNotOptimize(result);
  }
}

void BM_CheckGoalSquares9x9(benchmark::State& state) { RunGoal(state, FullBoard(board::kFormSquare, 9, 9)); }
void BM_CheckGoalTriangles7Rows(benchmark::State& state) { RunGoal(state, FullBoard(board::kFormTriangle, 5, 7)); }
void BM_CheckGoalTwoDigitEquation(benchmark::State& state) { RunGoal(state, TwoDigitEquation()); }

// The design's one-candidate-at-a-time scan, for comparison with the row-wide counts above.
void BM_LiteralScanSquares9x9(benchmark::State& state) {
  // The same board as in BM_CheckGoalSquares9x9, so the two times can be set side by side.
  const board::Stage stage = FullBoard(board::kFormSquare, 9, 9);
  for (auto _ : state) benchmark::DoNotOptimize(board::testing::LiteralSquareScan(stage, stage.initial));
}
void BM_LiteralScanTriangles7Rows(benchmark::State& state) {
  const board::Stage stage = FullBoard(board::kFormTriangle, 5, 7);
  for (auto _ : state) benchmark::DoNotOptimize(board::testing::LiteralTriangleScan(stage, stage.initial));
}

BENCHMARK(BM_CheckGoalSquares9x9);
BENCHMARK(BM_CheckGoalTriangles7Rows);
BENCHMARK(BM_CheckGoalTwoDigitEquation);
BENCHMARK(BM_LiteralScanSquares9x9);
BENCHMARK(BM_LiteralScanTriangles7Rows);

}  // namespace

BENCHMARK_MAIN();
