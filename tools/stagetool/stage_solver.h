#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/core/stage.h"

namespace stagetool {

using Bits = std::vector<std::uint64_t>;

// How the end states are searched for.
enum class SolveMethod {
  Pruned,      // shapes, digit targets or the stored number: only figures that can pass
  BruteForce,  // every choice of matches to lift and slots to fill, each put to the goal test
};

// Every end state reachable from `initial` with exactly `ope_num` operations that passes the
// board's goal test.
struct SolveResult {
  std::vector<Bits> solutions;  // distinct, sorted
  bool answer_found = false;
  std::uint64_t goal_tests = 0;  // goal tests run to find them
};

// Search the stage's end states.
SolveResult SolveStage(const board::Stage& stage, SolveMethod method = SolveMethod::Pruned);

// Every figure of a square or triangle stage reachable with exactly its operations in which
// every match lies on a complete shape, by its number of shapes (at most `max_shapes`).
// Nothing when the search would visit more than `node_limit` nodes.
std::optional<std::map<int, std::vector<Bits>>> EnumerateShapeFigures(const board::Stage& stage, int max_shapes,
                                                                   std::uint64_t node_limit);

// Every row 0 of a digit stage reachable with exactly its operations in which each drawn digit
// position holds a digit, or is blank where bit p of `blank_allowed` is set (p = 0 for the byte
// at bits 63 to 56, 1 for the next, ...).
std::vector<std::uint64_t> ReachableDigitRows(const board::Stage& stage, unsigned blank_allowed);

// The tray counter the board shows once all of a stage's operations are done.
int FinalMatchCounter(const board::Stage& stage);

// A slot of the board: row word and bit.
struct SlotRef {
  int row = 0;
  int bit = 0;
};

// The matches to take away and the slots to fill to go from one bitmap to another.
struct MoveList {
  std::vector<SlotRef> removed;
  std::vector<SlotRef> added;
};

// Return the differences between `from` and `to`, in row order and from bit 63 down.
MoveList MovesBetween(const Bits& from, const Bits& to);

// Format a move list as the player would do it: "r:b -> r:b" pairs for a move stage,
// "tray -> r:b" for additions and "r:b -> tray" for deletions.
std::vector<std::string> FormatMoves(const board::Stage& stage, const MoveList& moves);

// Return true when `to` differs from `from` by exactly the stage's operations, within slots.
bool ReachableInExactCount(const board::Stage& stage, const Bits& from, const Bits& to);

}  // namespace stagetool
