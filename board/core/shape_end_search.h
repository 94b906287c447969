#pragma once

#include <functional>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"
#include "board/core/work_budget.h"

namespace board {

// Search the end states of a square or triangle stage that can pass its figure rule: exactly
// the stage's lifts and places on its slots, every match of the figure on a complete shape, and
// exactly the stage's number of complete shapes. Each one goes to `found`, which should still
// put it to the goal test. Returns false when the budget ran out before the search ended.
// The stage must pass CheckBoardLimits.
bool SearchShapeEndStates(const Stage& stage, WorkBudget& budget, const std::function<void(const Bits&)>& found);

}  // namespace board
