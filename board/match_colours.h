#pragma once

#include "engine/math.h"

namespace board {

// The wood of a fixed match on the board, for the pictures of matches in dialogs.
inline constexpr engine::Color kChartWood{0.72f, 0.58f, 0.42f, 1};
// Vermillion of the colour-blind-safe palette: apart from the wood of the matches for every
// common kind of colour vision. The board blinks what is wrong in it, and the rule dialog marks
// its stray match with it.
inline constexpr engine::Color kProblemTint{0.84f, 0.37f, 0.0f, 1.0f};

}  // namespace board
