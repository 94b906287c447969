/*
 * Runs the stage solver and puts its end states in the order the screen numbers them.
 * SolveForScreen moves the stored answer to the front, and SolutionNumber then finds a figure's
 * place in that order. Both compare figures through SameFigure.
 */
#include "game/stage_solutions.h"

#include <algorithm>

namespace game {

StageSolutions SolveForScreen(const board::Stage& stage, const std::atomic<bool>* stop, std::uint64_t workLimit) {
  board::SolveOptions options;
  options.work_limit = workLimit;
  options.stop = stop;
  board::SolveResult result = board::SolveStage(stage, options);
  StageSolutions out;
  out.gaveUp = result.gave_up;
  out.endStates = std::move(result.solutions);
  // The stored answer leads, so "Solution 1" is always the one the stage was made with.
  const auto answer = std::find_if(out.endStates.begin(), out.endStates.end(),
                                   [&](const board::Bits& bits) { return SameFigure(bits, stage.answer); });
  // Rotating keeps the order of the others: A, B, C, D with C stored becomes C, A, B, D, where a
  // swap would give C, B, A, D.
  if (answer != out.endStates.end()) std::rotate(out.endStates.begin(), answer, answer + 1);
  return out;
}

int SolutionNumber(const StageSolutions& solutions, const board::Bits& endState) {
  for (std::size_t i = 0; i < solutions.endStates.size(); ++i)
    if (SameFigure(solutions.endStates[i], endState)) return static_cast<int>(i) + 1;
  return 0;
}

bool SameFigure(const board::Bits& a, const board::Bits& b) {
  // Comparing up to the longer size makes {5} and {5, 0} the same figure.
  const std::size_t rows = std::max(a.size(), b.size());
  for (std::size_t r = 0; r < rows; ++r)
    if (board::RowOrZero(a, static_cast<int>(r)) != board::RowOrZero(b, static_cast<int>(r))) return false;
  return true;
}

}  // namespace game
