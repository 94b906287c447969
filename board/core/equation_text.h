#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/core/stage.h"

namespace board {

// A digit equation stage read from text, or why the text is not one.
struct ParsedEquation {
  std::optional<Stage> stage;
  std::string error;
};

// Read an equation like "6+4=4" or "12-5=17" (operands and result of one or two digits,
// operators + - x /) as a digit stage of the given operation and count. On add and move stages
// a tens digit 0 is refused, since the board would not draw it.
ParsedEquation ParseEquation(std::string_view text, int operation, int ope_num);

// Write row 0 of a digit stage as text ("12-5=7"): drawn tens digits, units digits and the
// operator; '?' stands for strokes that form no digit or operator, an empty tens is left out.
std::string FormatEquation(const Stage& stage, std::uint64_t row);

}  // namespace board
