#pragma once

#include <string>
#include <vector>

namespace board {

// One match of a drawn symbol: its centre in units of a match length (1 = one match long,
// y up) and its angle in whole degrees (0 vertical, -90 horizontal).
struct ArtStroke {
  float x = 0;
  float y = 0;
  int rotation = 0;
};

// A digit or an operator as the board draws it with matches.
struct SymbolArt {
  std::string label;  // "0" to "9", "-", "+", "÷", "×"
  std::vector<ArtStroke> strokes;
  int match_count() const { return static_cast<int>(strokes.size()); }
};

// Return the ten digits 0 to 9 and then minus, plus, divide and multiply, each drawn with the
// board's own strokes and centred on its middle.
std::vector<SymbolArt> DigitArt();

}  // namespace board
