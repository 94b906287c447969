#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/core/stage.h"

namespace board {

// The three progress marks next to the board: 2 counting rule, 1 and 0 the figure (per form).
using GoalProgress = std::array<bool, 3>;

// Outcome of the whole goal test: solved, and the marks as the test leaves them.
struct GoalResult {
  bool solved = false;
  GoalProgress progress{};
};

// Run the whole goal test on the board's matches `curBits` with the tray counter `matchCounter`.
// The stage must pass CheckBoardLimits; a stage that does not is never solved.
GoalResult CheckGoal(const Stage& stage, std::span<const std::uint64_t> curBits, int matchCounter);

// Return true when the right number of matches was added, deleted or moved.
bool CountingRuleHolds(const Stage& stage, std::span<const std::uint64_t> curBits, int matchCounter);

// Return true when exactly `result_num` squares are complete and every match belongs to one;
// switches mark 1 on when the count is right.
bool CheckGoalSquare(const Stage& stage, std::span<const std::uint64_t> curBits, GoalProgress& progress);

// Return true when exactly `result_num` triangles are complete and every match belongs to one;
// switches mark 1 on when the count is right.
bool CheckGoalTriangle(const Stage& stage, std::span<const std::uint64_t> curBits, GoalProgress& progress);

// Return true when the digits and the operator in row 0 form a true equation; switches mark 0
// on when every digit position holds a digit (a blank units position is no digit).
bool CheckGoalDigit(const Stage& stage, std::span<const std::uint64_t> curBits, GoalProgress& progress);

// Return true when row 0 is exactly the stored answer's number.
bool CheckGoalSimpleDigit(const Stage& stage, std::span<const std::uint64_t> curBits);

// Return true when the figure rule of the stage's form holds (marks discarded).
bool FigureRuleHolds(const Stage& stage, std::span<const std::uint64_t> curBits);

// The number of complete squares or triangles, and whether they cover every match.
struct ShapeCount {
  int found = 0;
  bool covers_all = false;
};

// Count the complete shapes of a square or triangle stage the way the figure rule does.
ShapeCount CountShapes(const Stage& stage, std::span<const std::uint64_t> curBits);

}  // namespace board
