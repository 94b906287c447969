#pragma once

#include <cstdint>
#include <vector>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace game {

// What the solve of a loaded stage found, as the clear dialog tells it.
struct StageSolutions {
  std::vector<board::Bits> endStates;  // the stored answer first (when found), then the others in order
  bool gaveUp = false;                 // the search stopped at its work limit: the count is unknown
};

// Solve the stage within `workLimit` (or until `stop` is raised) and order its end states.
StageSolutions SolveForScreen(const board::Stage& stage, const std::atomic<bool>* stop,
                              std::uint64_t workLimit = board::kDefaultSolveWorkLimit);

// Return the 1-based place of `endState` among the solutions, or 0 when it is not one of them.
int SolutionNumber(const StageSolutions& solutions, const board::Bits& endState);

// Return true when the two bitmaps set the same bits (missing rows read as empty).
bool SameFigure(const board::Bits& a, const board::Bits& b);

}  // namespace game
