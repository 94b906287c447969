#pragma once

#include <functional>
#include <string>

#include "board/core/figure_diagnosis.h"

namespace board {

// Text by key from the game's text tables.
using TextLookup = std::function<std::string(const std::string&)>;

// Return the header line that says what keeps the figure from its goal ("4 squares, 5
// wanted", "7 ≠ 8", "The figure reads 17"), or an empty text when nothing is wrong.
std::string DescribeFigureProblem(const FigureDiagnosis& diagnosis, int form, const TextLookup& text);

}  // namespace board
