#include "board/core/goal.h"

#include <algorithm>
#include <bit>

#include "board/core/digits.h"
#include "board/core/shape_search.h"

namespace board {
namespace {

// Horizontal slots of the square grid sit on bits 61, 59, ... 1.
constexpr std::uint64_t kSquareHorizontalBits = 0x2AAAAAAAAAAAAAAAull;

// Counts squares side by side with whole-row operations: for each side n, run masks say where n
// horizontals follow each other in a row and where a vertical stands in n rows running, and one
// AND of four such masks marks every square of that side in a row of cells at once. It finds
// exactly the squares the template scan finds, so count, coverage and marks agree with it.
ShapeCount CountSquares(const Stage& stage, std::span<const std::uint64_t> curBits) {
  const int w = stage.width;
  const int h = stage.height;
  if (h >= kSquareWorkRows || w > kMaxSquareWidth) return {};
  std::array<std::uint64_t, kSquareWorkRows> rows{};
  for (int r = 0; r <= h; ++r) rows[r] = RowOrZero(curBits, r);
  std::array<std::uint64_t, kSquareWorkRows> horizontal_run = rows;
  std::array<std::uint64_t, kSquareWorkRows> vertical_run = rows;
  std::array<std::uint64_t, kSquareWorkRows> cover{};
  int found = 0;
  for (int n = 1; n <= static_cast<int>(num_array_square.size()); ++n) {
    if (n > w || n > h) break;
    if (n > 1) {
      for (int r = 0; r <= h; ++r) horizontal_run[r] &= rows[r] << (2 * (n - 1));
      for (int j = 0; j <= h - n; ++j) vertical_run[j] &= rows[j + n - 1];
    }
    const std::uint64_t columns = kSquareHorizontalBits & ~((1ull << (61 - 2 * (w - n))) - 1);
    for (int j = 0; j <= h - n; ++j) {
      const std::uint64_t squares = horizontal_run[j] & horizontal_run[j + n] &
                                    (vertical_run[j] >> 1) & (vertical_run[j] << (2 * n - 1)) &
                                    columns;
      if (squares == 0) continue;
      found += std::popcount(squares);
      std::uint64_t edges = 0;
      for (int t = 0; t < n; ++t) edges |= squares >> (2 * t);
      cover[j] |= edges;
      cover[j + n] |= edges;
      const std::uint64_t sides = (squares << 1) | (squares >> (2 * n - 1));
      for (int t = 0; t < n; ++t) cover[j + t] |= sides;
    }
  }
  bool covers_all = true;
  for (int r = 0; r <= h; ++r) covers_all = covers_all && cover[r] == rows[r];
  return {found, covers_all};
}

// Counts triangles with every step of a pattern tested at once: moving slot b of the pattern up
// to bit 63 - 3c for every step c lets one AND per pattern slot test all steps of a start row.
ShapeCount CountTriangles(const Stage& stage, std::span<const std::uint64_t> curBits) {
  const int w = stage.width;
  const int h = stage.height;
  if (h >= kTriangleWorkRows || w > kMaxTriangleWidth) return {};
  std::array<std::uint64_t, kTriangleWorkRows> rows{};
  for (int r = 0; r < kTriangleWorkRows; ++r) rows[r] = RowOrZero(curBits, r);
  std::array<std::uint64_t, kTriangleWorkRows> cover{};
  int found = 0;
  for (int t = 0; t < static_cast<int>(templte_triangle.size()); ++t) {
    const int s = kTriangleSizes[t];
    if (s > w + 1 || s > h) break;
    const int row_count = num_array_triangle[t];
    std::uint64_t steps = 0;
    for (int c = 0; c <= w - s + 1; ++c) steps |= 1ull << (63 - 3 * c);
    const int last = LastTriangleStartRow(stage, s);
    for (int j = t % 2 == 0 ? 1 : 0; j <= last && j + row_count <= kTriangleWorkRows; j += 2) {
      std::uint64_t matches = steps;
      for (int r = 0; r < row_count && matches != 0; ++r) {
        for (std::uint64_t slots = templte_triangle[t][r]; slots != 0; slots &= slots - 1) {
          matches &= rows[j + r] << (63 - std::countr_zero(slots));
        }
      }
      if (matches == 0) continue;
      found += std::popcount(matches);
      for (int r = 0; r < row_count; ++r) {
        for (std::uint64_t slots = templte_triangle[t][r]; slots != 0; slots &= slots - 1) {
          cover[j + r] |= matches >> (63 - std::countr_zero(slots));
        }
      }
    }
  }
  bool covers_all = true;
  for (int r = 0; r <= h; ++r) covers_all = covers_all && cover[r] == rows[r];
  return {found, covers_all};
}

bool ShapeRule(const Stage& stage, const ShapeCount& count, GoalProgress& progress) {
  if (count.found != stage.result_num) return false;
  progress[1] = true;
  return count.covers_all;
}

// The figure rule of the stage's form, with the marks the figure rules themselves switch on.
bool FigureRule(const Stage& stage, std::span<const std::uint64_t> curBits, GoalProgress& progress) {
  switch (stage.form) {
    case kFormDigit: return CheckGoalDigit(stage, curBits, progress);
    case kFormTriangle: return CheckGoalTriangle(stage, curBits, progress);
    case kFormSquare: return CheckGoalSquare(stage, curBits, progress);
    default: return CheckGoalSimpleDigit(stage, curBits);
  }
}

bool IsShapeForm(int form) { return form == kFormSquare || form == kFormTriangle; }

}  // namespace

ShapeCount CountShapes(const Stage& stage, std::span<const std::uint64_t> curBits) {
  if (stage.form == kFormSquare) return CountSquares(stage, curBits);
  if (stage.form == kFormTriangle) return CountTriangles(stage, curBits);
  return {};
}

bool CheckGoalSquare(const Stage& stage, std::span<const std::uint64_t> curBits, GoalProgress& progress) {
  if (stage.height >= kSquareWorkRows) return false;
  return ShapeRule(stage, CountSquares(stage, curBits), progress);
}

bool CheckGoalTriangle(const Stage& stage, std::span<const std::uint64_t> curBits,
                       GoalProgress& progress) {
  if (stage.height >= kTriangleWorkRows) return false;
  return ShapeRule(stage, CountTriangles(stage, curBits), progress);
}

bool CheckGoalDigit(const Stage&, std::span<const std::uint64_t> curBits, GoalProgress& progress) {
  const std::uint64_t row = RowOrZero(curBits, 0);
  int digits[6];
  for (int i = 0; i < 6; ++i) digits[i] = bit2int(row, 8 * i);
  // A blank where a units digit stands is no digit; only a blank tens position reads as 0.
  for (int units = 1; units < 6; units += 2) {
    if (ByteAt(row, 8 * units) == 0) digits[units] = -1;
  }
  for (int digit : digits) {
    if (digit < 0) return false;
  }
  progress[0] = true;
  const int x = 10 * digits[0] + digits[1];
  const int y = 10 * digits[2] + digits[3];
  const int z = 10 * digits[4] + digits[5];
  switch (bit2calc(row, 48)) {
    case static_cast<int>(Calc::MINUS): return z == x - y;
    case static_cast<int>(Calc::PLUS): return x + y == z;
    case static_cast<int>(Calc::DIVIDE): return y != 0 && x / y == z && y * z == x;
    case static_cast<int>(Calc::MULTI): return x * y == z;
    default: return false;
  }
}

bool CheckGoalSimpleDigit(const Stage& stage, std::span<const std::uint64_t> curBits) {
  return RowOrZero(curBits, 0) == RowOrZero(stage.answer, 0);
}

bool CountingRuleHolds(const Stage& stage, std::span<const std::uint64_t> curBits, int matchCounter) {
  if (stage.operation == kOperationDelete) return matchCounter == stage.ope_num;
  if (matchCounter != 0) return false;
  if (stage.operation != kOperationMove) return true;
  const std::size_t rows = std::max(curBits.size(), stage.initial.size());
  int differing = 0;
  for (std::size_t r = 0; r < rows; ++r) {
    const int row = static_cast<int>(r);
    differing += std::popcount(RowOrZero(curBits, row) ^ RowOrZero(stage.initial, row));
  }
  return matchCounter + differing / 2 == stage.ope_num;
}

bool FigureRuleHolds(const Stage& stage, std::span<const std::uint64_t> curBits) {
  GoalProgress ignored{};
  return FigureRule(stage, curBits, ignored);
}

GoalResult CheckGoal(const Stage& stage, std::span<const std::uint64_t> curBits, int matchCounter) {
  GoalResult result;
  const bool figure = FigureRule(stage, curBits, result.progress);
  if (figure) {
    result.progress[0] = true;
    if (!IsShapeForm(stage.form)) result.progress[1] = true;
  }
  if (!CountingRuleHolds(stage, curBits, matchCounter)) return result;
  result.progress[2] = true;
  // The figure rule would run again here with the same bitmaps; its answer cannot change.
  result.solved = figure;
  return result;
}

}  // namespace board
