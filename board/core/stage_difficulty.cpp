/*
 * Scores a stage on a log10 scale from its slots, start and operation count. StageDifficulty
 * builds on SearchSpaceLog10, which counts the liftable matches and open slots of the start and
 * adds two Log10Choose results. Nothing is kept between calls.
 */
#include "board/core/stage_difficulty.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "board/core/digits.h"
#include "board/core/slot_layout.h"
#include "board/core/stage_solver.h"

namespace board {
namespace {

// Adds logarithms factor by factor, so large counts cannot overflow: 2 out of 5 gives log10(5/1) +
// log10(4/2) = 1. An impossible k gives 0, the same as a single choice.
double Log10Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double value = 0;
  for (int i = 0; i < k; ++i) value += std::log10(static_cast<double>(n - i) / static_cast<double>(i + 1));
  return value;
}

}  // namespace

double SearchSpaceLog10(const Stage& stage) {
  const auto slots = SlotMasks(stage);
  int present = 0;
  int empty = 0;
  for (std::size_t r = 0; r < slots.size(); ++r) {
    const std::uint64_t start = RowOrZero(stage.initial, static_cast<int>(r));
    present += std::popcount(start & slots[r]);
    empty += std::popcount(slots[r] & ~start);
  }
  const int removed = stage.operation == kOperationAdd ? 0 : stage.ope_num;
  const int added = stage.operation == kOperationDelete ? 0 : stage.ope_num;
  return Log10Choose(present, removed) + Log10Choose(empty, added);
}

double StageDifficulty(const Stage& stage, std::size_t solutions) {
  const double extra_operations = 0.1 * (stage.ope_num - 1);
  if (stage.form == kFormSimpleDigit) {
    const auto numbers = ReachableDigitRows(stage, 0b111);
    return 0.7 * SearchSpaceLog10(stage) + 0.5 * std::log10(static_cast<double>(std::max<std::size_t>(numbers.size(), 1))) +
           extra_operations;
  }
  // Zero solutions count as one, which keeps the logarithm finite; ten solutions take 1 off the
  // score.
  double difficulty = SearchSpaceLog10(stage) - std::log10(static_cast<double>(std::max<std::size_t>(solutions, 1))) +
                      extra_operations;
  if (stage.form == kFormDigit) {
    const std::uint64_t start = RowOrZero(stage.initial, 0);
    const std::uint64_t answer = RowOrZero(stage.answer, 0);
    if (bit2calc(start, 48) != bit2calc(answer, 48)) difficulty += 0.5;
    const TensPresence tens = DigitTensPresence(stage);
    difficulty += 0.2 * (tens.first + tens.second + tens.result);
  }
  return difficulty;
}

}  // namespace board
