// Small hand-made stages, one per form and operation, each solvable by its stored answer.
#pragma once

#include <string>
#include <vector>

#include "board/core/stage.h"

namespace board_test {

struct SampleStage {
  std::string name;
  board::Stage stage;
};

// Two squares side by side (2 x 1 grid), two of their matches missing: add 2.
board::Stage SquaresAdd();
// A 2 x 2 block of five squares with a stray match beside it (3 x 2 grid): delete 1.
board::Stage SquaresDelete();
// One square and three sides of the next (3 x 1 grid); the answer has cells 0 and 2: move 1.
board::Stage SquaresMove();
// One triangle pointing up; the answer adds the one pointing down beside it: add 2.
board::Stage TrianglesAdd();
// Three triangles in a row; removing the top edge leaves the two pointing up: delete 1.
board::Stage TrianglesDelete();
// Up, down and half of up; the answer has both triangles pointing up: move 1.
board::Stage TrianglesMove();
// 5 + 1 = 7, add 1 (6 + 1 = 7).
board::Stage DigitsAdd();
// 8 + 1 = 7, delete 1 (8 - 1 = 7).
board::Stage DigitsDelete();
// 6 + 4 = 4, move 1 (the plus's bar makes the 6 an 8: 8 - 4 = 4).
board::Stage DigitsMove();
// The number 3, add 1 (9).
board::Stage NumberAdd();
// The number 8, delete 1 (0).
board::Stage NumberDelete();
// The number 6, move 1 (9).
board::Stage NumberMove();

// Every stage above, named.
std::vector<SampleStage> AllSampleStages();

// Seven-segment bytes of the digits 0 to 9.
std::uint64_t DigitByte(int digit);
// Row 0 of a one-digit equation a op b = c, op '+' or '-'.
std::uint64_t Equation(int a, char op, int b, int c);

}  // namespace board_test
