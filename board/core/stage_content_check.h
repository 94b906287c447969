#pragma once

#include <string>
#include <vector>

#include "board/core/slot_layout.h"
#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace board {

// The part of the screen the board may use, in board units around its centre: the board sits
// in a 10-unit-tall portrait camera about 2.8 units to each side, under the header and above
// the tray. Every match the layout places must lie inside, ends included.
inline constexpr float kBoardHalfWidth = 2.7f;
inline constexpr float kBoardHalfHeight = 3.0f;

// One thing wrong with one stage.
struct StageFault {
  std::string stage;  // resource name, e.g. "3_17", or the directory
  std::string message;
};

// Check one decoded stage as content the game may ship (limits, header codes, slots, answer,
// start, layout, and an exhaustive solve within `work_limit`); faults are appended with `name`.
// Returns the number of solutions the solve found.
std::size_t CheckStageContent(const std::string& name, const Stage& stage, std::vector<StageFault>& faults,
                              std::uint64_t work_limit = kDefaultSolveWorkLimit);

// Check a layout: every registered slot has its own key and every match lies inside the board.
void CheckLayout(const std::string& name, const StageLayout& layout, std::vector<StageFault>& faults);

}  // namespace board
