#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/core/stage.h"

namespace board {

// What keeps a figure from meeting its goal, said without giving the answer away.
enum class FigureFault {
  None,            // the figure rule holds
  ShapeCount,      // squares or triangles: the number of complete shapes is not the one wanted
  StrayMatches,    // squares or triangles: the count is right, but some matches are in no shape
  NotADigit,       // equation or number: a position holds strokes that form no digit
  NoOperator,      // equation: the operator strokes form no sign
  UntrueEquation,  // equation: every symbol is readable, but the two sides differ
  WrongNumber,     // number: the digits read a number other than the one wanted
};

// One symbol position of an equation or a number (a DigitLocation value).
using SymbolPosition = int;

// The diagnosis of a figure: the fault and what the player is told and shown about it.
struct FigureDiagnosis {
  FigureFault fault = FigureFault::None;
  // Squares and triangles: complete shapes now and shapes wanted.
  int shapes_found = 0;
  int shapes_wanted = 0;
  // Squares and triangles: per row word, the matches that belong to no complete shape.
  std::vector<std::uint64_t> stray;
  // Equations and numbers: positions whose strokes form no digit.
  std::vector<SymbolPosition> not_digits;
  // Equations: the left side as the player reads it ("7", "5 - 7", "7 ÷ 2") and the result.
  std::string left_side;
  std::string right_side;
  // Numbers: the number the figure reads now, "?" for a position that is no digit.
  std::string number;
};

// Diagnose why the figure of `curBits` does not meet the stage's figure rule. Counts shapes
// with the goal test's own counter and decides truth with its own equation test.
FigureDiagnosis DiagnoseFigure(const Stage& stage, std::span<const std::uint64_t> curBits);

// Return the bits of row 0 that draw the operator (bar, vertical, two slashes).
std::uint64_t OperatorMask();

// Return the bits of row 0 that draw a symbol position (its seven stroke slots).
std::uint64_t SymbolPositionMask(SymbolPosition position);

}  // namespace board
