#pragma once

#include <cstddef>

#include "board/core/stage.h"

namespace board {

// How hard a stage is, on a log scale: the choices of matches to lift and slots to fill over
// the number of them that solve it, plus a little for each further operation, for operands of
// two digits and for an equation whose fix changes its operator. Number stages, whose goal
// names the answer, count the choices of reachable numbers instead of the slot choices alone.
double StageDifficulty(const Stage& stage, std::size_t solutions);

// The choices of matches to lift and slots to fill, as log10 of their number.
double SearchSpaceLog10(const Stage& stage);

}  // namespace board
