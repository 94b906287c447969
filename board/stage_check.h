#pragma once

#include <optional>
#include <string>

#include "board/core/slot_layout.h"
#include "board/core/stage.h"

namespace board {

// Return why the board cannot show this stage, or nothing: the stage limits (CheckStageLimits:
// the same as the stage tool's), and two slots whose position keys coincide (a press could
// not tell them apart). The message names the stage by its level and stage.
std::optional<std::string> CheckStageForBoard(const Stage& stage);

// Return the first position key that two registered slots of a layout share, with both slot
// values, or nothing.
std::optional<std::string> FindPositionKeyCollision(const StageLayout& layout);

}  // namespace board
