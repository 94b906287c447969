#pragma once

#include <cstdint>
#include <vector>

#include "board/core/stage.h"

namespace board {

// What a layout entry becomes on the board.
enum class SlotKind {
  Slot,            // a registered slot: outline, and a match when `initial` has its bit
  OperatorStroke,  // the operator's fixed bar or slash, transparent to touches
  EqualsStroke,    // one of the two fixed bars of the equals sign
};

// One thing the layout places, in board units and whole degrees (0 vertical, -90 horizontal).
struct LayoutEntry {
  float x = 0;
  float y = 0;
  int rotation = 0;
  int row = 0;
  int bit = -1;  // -1 for fixed strokes, which are not registered
  SlotKind kind = SlotKind::Slot;
  bool has_match = false;  // `initial` has the bit
  bool outline = true;     // an outline lies under the slot (not under an add stage's operator)
};

// The layout of a whole stage: the scale of every match and everything placed, in order.
struct StageLayout {
  float match_scale = 0.7f;
  std::vector<LayoutEntry> entries;
};

// Lay out the stage's form: squares, triangles, digit equation, or (any other form) digits.
StageLayout LayOutStage(const Stage& stage);

// Lay out a square grid.
StageLayout LayOutSquares(const Stage& stage);

// Lay out rows of triangles.
StageLayout LayOutTriangles(const Stage& stage);

// Lay out a digit equation: operands, operator, equals sign and result.
StageLayout LayOutDigits(const Stage& stage);

// Lay out a number of up to three digits.
StageLayout LayOutSimpleDigits(const Stage& stage);

// Return, per row word, the bits the layout registers as slots.
std::vector<std::uint64_t> SlotMasks(const Stage& stage);

// Digit equation: whether the first operand, the second operand and the result have a tens digit.
struct TensPresence {
  bool first = false;
  bool second = false;
  bool result = false;
};

// Decide which tens digits the equation draws (delete stages from the header flags, other
// stages from the non-zero tens digits of `initial` and `answer`).
TensPresence DigitTensPresence(const Stage& stage);

}  // namespace board
