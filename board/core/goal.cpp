#include "board/core/goal.h"

#include <algorithm>
#include <bit>

#include "board/core/digits.h"
#include "board/core/shape_search.h"

namespace board {
namespace {

// Horizontal slots of the square grid sit on bits 61, 59, ... 1.
constexpr std::uint64_t kSquareHorizontalBits = 0x2AAAAAAAAAAAAAAAull;

// Bit count without a library call: the baseline x86-64 target has no popcount instruction
// and the call would cost more than the rest of a row's test.
constexpr int CountBits(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// Adds up the set bits of many masks whose bits all sit `kLanes` apart on the same lanes:
// shifting each mask by a different lane packs up to kLanes masks into one word to count.
template <int kLanes>
class LaneCounter {
 public:
  void Add(std::uint64_t mask) {
    packed_ |= mask >> lane_;
    if (++lane_ == kLanes) Flush();
  }
  int Total() {
    Flush();
    return total_;
  }

 private:
  void Flush() {
    total_ += CountBits(packed_);
    packed_ = 0;
    lane_ = 0;
  }
  std::uint64_t packed_ = 0;
  int lane_ = 0;
  int total_ = 0;
};

// Spread each set bit over `count` slots spaced `step` bits apart towards bit 0.
std::uint64_t Smear(std::uint64_t bits, int count, int step) {
  std::uint64_t out = bits;
  int covered = 1;
  while (covered * 2 <= count) {
    out |= out >> (step * covered);
    covered *= 2;
  }
  if (covered < count) out |= out >> (step * (count - covered));
  return out;
}

template <std::size_t N>
bool AllCovered(const std::array<std::uint64_t, N>& cover, const std::array<std::uint64_t, N>& rows, int last_row) {
  for (int r = 0; r <= last_row; ++r) {
    if (cover[r] != rows[r]) return false;
  }
  return true;
}

// Counts squares side by side with whole-row operations: for each side n, run masks say where n
// horizontals follow each other in a row and where a vertical stands in n rows running, and one
// AND of four such masks marks every square of that side in a row of cells at once. It finds
// exactly the squares the template scan finds, so count, coverage and marks agree with it.
// Coverage only grows, so once every match is covered the remaining sides are only counted.
ShapeCount CountSquares(const Stage& stage, std::span<const std::uint64_t> curBits) {
  const int w = stage.width;
  const int h = stage.height;
  if (h >= kSquareWorkRows || w > kMaxSquareWidth) return {};
  std::array<std::uint64_t, kSquareWorkRows> rows{};
  for (int r = 0; r <= h; ++r) rows[r] = RowOrZero(curBits, r);
  std::array<std::uint64_t, kSquareWorkRows> horizontal_run = rows;
  std::array<std::uint64_t, kSquareWorkRows> vertical_run = rows;
  std::array<std::uint64_t, kSquareWorkRows> cover{};
  bool all_covered = h < 0;
  LaneCounter<2> found;  // squares sit on bits 61 - 2c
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
      found.Add(squares);
      if (all_covered) continue;
      const std::uint64_t edges = Smear(squares, n, 2);
      cover[j] |= edges;
      cover[j + n] |= edges;
      const std::uint64_t sides = (squares << 1) | (squares >> (2 * n - 1));
      for (int t = 0; t < n; ++t) cover[j + t] |= sides;
    }
    all_covered = all_covered || AllCovered(cover, rows, h);
  }
  return {found.Total(), all_covered || AllCovered(cover, rows, h)};
}

// Where the three sides of each triangle pattern start. The -30 degree sides (slots with
// i % 3 == 0) run down from the pattern's top row moving 3 slots left on each step from an odd
// row to an even one; the +30 degree sides (i % 3 == 1) move 3 slots right from an even row to
// an odd one; the horizontal side (i % 3 == 2) is a run along one row.
struct TriangleSides {
  int left_slot = 0;
  int right_slot = 0;
  int edge_row = 0;
  int edge_slot = 0;
};

constexpr int FirstSlotOfKind(std::uint64_t row, int kind) {
  for (int i = 0; i < 64; ++i) {
    if (((row >> (63 - i)) & 1) && i % 3 == kind) return i;
  }
  return -1;
}

constexpr std::array<TriangleSides, 20> MakeTriangleSides() {
  std::array<TriangleSides, 20> sides{};
  for (int t = 0; t < 20; ++t) {
    const bool up = t % 4 < 2;
    sides[t].left_slot = FirstSlotOfKind(templte_triangle[t][0], 0);
    sides[t].right_slot = FirstSlotOfKind(templte_triangle[t][0], 1);
    sides[t].edge_row = up ? kTriangleSizes[t] : 0;
    sides[t].edge_slot = FirstSlotOfKind(templte_triangle[t][sides[t].edge_row], 2);
  }
  return sides;
}

constexpr std::array<TriangleSides, 20> kTriangleSides = MakeTriangleSides();

// Odd rows among rows j to j + k - 1.
constexpr int OddRows(int j, int k) { return j % 2 == 0 ? k / 2 : (k + 1) / 2; }

// Counts triangles with run masks as for squares: bit 63 - i of a run mask says a side of the
// current size starts at slot i, so three shifted run masks ANDed together mark every step of a
// pattern at once. The runs grow in place as the patterns move on to the next size. Agrees with
// the template scan in count and coverage.
ShapeCount CountTriangles(const Stage& stage, std::span<const std::uint64_t> curBits) {
  const int w = stage.width;
  const int h = stage.height;
  if (h >= kTriangleWorkRows || w > kMaxTriangleWidth) return {};
  constexpr int kRows = kTriangleWorkRows;
  std::array<std::uint64_t, kRows> rows{};
  for (int r = 0; r < kRows; ++r) rows[r] = RowOrZero(curBits, r);
  std::array<std::uint64_t, kRows> left_run = rows;
  std::array<std::uint64_t, kRows> right_run = rows;
  std::array<std::uint64_t, kRows> edge_run = rows;
  std::array<int, kRows> odd_rows{};  // odd rows among j .. j + size - 2, the left side's turns
  std::array<std::uint64_t, kRows> cover{};
  bool all_covered = h < 0;
  LaneCounter<3> found;  // triangles of every pattern sit on bits 63 - 3c
  const int start_rows = stage.place_num == 1 ? 1 : 2;  // as LastTriangleStartRow
  int size = 1;
  std::uint64_t steps = Smear(1ull << 63, w + 1, 3);
  for (int t = 0; t < static_cast<int>(templte_triangle.size()); ++t) {
    const int s = kTriangleSizes[t];
    if (s > w + 1 || s > h) break;
    if (s != size) {
      size = s;
      for (int j = 0; j + s - 1 < kRows; ++j) {
        odd_rows[j] += (j + s - 2) & 1;
        left_run[j] &= rows[j + s - 1] >> (3 * odd_rows[j]);
        right_run[j] &= rows[j + s - 1] << (3 * (s - 1 - odd_rows[j]));
      }
      for (int r = 0; r < kRows; ++r) edge_run[r] &= rows[r] << (3 * (s - 1));
      steps = Smear(1ull << 63, w - s + 2, 3);
      all_covered = all_covered || AllCovered(cover, rows, h);
    }
    const TriangleSides& sides = kTriangleSides[t];
    const int last = std::min(start_rows + h - s - 1, kRows - num_array_triangle[t]);
    for (int j = t % 2 == 0 ? 1 : 0; j <= last; j += 2) {
      const std::uint64_t matches = steps & (left_run[j] << sides.left_slot) &
                                    (right_run[j] << sides.right_slot) &
                                    (edge_run[j + sides.edge_row] << sides.edge_slot);
      if (matches == 0) continue;
      found.Add(matches);
      if (all_covered) continue;
      for (int k = 0; k < s; ++k) {
        const int odd = OddRows(j, k);
        cover[j + k] |= (matches >> (sides.left_slot - 3 * odd)) | (matches >> (sides.right_slot + 3 * (k - odd)));
      }
      cover[j + sides.edge_row] |= Smear(matches, s, 3) >> sides.edge_slot;
    }
  }
  return {found.Total(), all_covered || AllCovered(cover, rows, h)};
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
    differing += CountBits(RowOrZero(curBits, row) ^ RowOrZero(stage.initial, row));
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
