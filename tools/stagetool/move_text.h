#pragma once

#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace stagetool {

// Format a move list as the player would do it: "r:b -> r:b" pairs for a move stage,
// "tray -> r:b" for additions and "r:b -> tray" for deletions.
std::vector<std::string> FormatMoves(const board::Stage& stage, const board::MoveList& moves);

}  // namespace stagetool
