#pragma once

#include <string>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace stagetool {

using board::Bits;

// Return a one-line summary of a stage: form, task and size.
std::string DescribeStage(const board::Stage& stage);

// Draw a figure as text: square grids with +--+, triangle rows with / \ and _, digits in
// seven segments of _ and |.
std::string DrawFigure(const board::Stage& stage, const Bits& bits);

}  // namespace stagetool
