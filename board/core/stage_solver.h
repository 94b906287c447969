#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "board/core/position_key.h"
#include "board/core/stage.h"

namespace board {

using Bits = std::vector<std::uint64_t>;

// How the end states are searched for.
enum class SolveMethod {
  Pruned,      // shapes, digit targets or the stored number: only figures that can pass
  BruteForce,  // every choice of matches to lift and slots to fill, each put to the goal test
};

// Work a solve may do by default before it gives up: goal tests and search steps together.
// About a thousand times what the hardest shipped stage takes, and about a third of a second
// on the largest grids the board holds.
inline constexpr std::uint64_t kDefaultSolveWorkLimit = 2'000'000;

// How a solve runs: its method, its budget of work (0: none) and a flag another thread may set
// to stop it early.
struct SolveOptions {
  SolveMethod method = SolveMethod::Pruned;
  std::uint64_t work_limit = kDefaultSolveWorkLimit;
  const std::atomic<bool>* stop = nullptr;
};

// Every end state reachable from `initial` with exactly `ope_num` operations that passes the
// board's goal test. When the solve gave up, `solutions` holds those found before it stopped.
struct SolveResult {
  std::vector<Bits> solutions;  // distinct, sorted
  bool answer_found = false;
  bool gave_up = false;          // the work limit was reached or the stop flag set
  std::uint64_t goal_tests = 0;  // goal tests run to find them
  std::uint64_t work = 0;        // goal tests and search steps, as counted against the limit
};

// Search the stage's end states; never runs past the options' work limit.
SolveResult SolveStage(const Stage& stage, const SolveOptions& options = {});

// Every figure of a square or triangle stage reachable with exactly its operations in which
// every match lies on a complete shape, by its number of shapes (at most `max_shapes`).
// Nothing when the search would visit more than `node_limit` nodes.
std::optional<std::map<int, std::vector<Bits>>> EnumerateShapeFigures(const Stage& stage, int max_shapes,
                                                                   std::uint64_t node_limit);

// Every row 0 of a digit stage reachable with exactly its operations in which each drawn digit
// position holds a digit, or is blank where bit p of `blank_allowed` is set (p = 0 for the byte
// at bits 63 to 56, 1 for the next, ...).
std::vector<std::uint64_t> ReachableDigitRows(const Stage& stage, unsigned blank_allowed);

// Return the tray counter the board shows once all of a stage's operations are done.
int FinalMatchCounter(const Stage& stage);

// The matches to take away and the slots to fill to go from one bitmap to another.
struct MoveList {
  std::vector<SlotValue> removed;
  std::vector<SlotValue> added;
};

// Return the differences between `from` and `to`, in row order and from bit 63 down.
MoveList MovesBetween(const Bits& from, const Bits& to);

// Return the set bits of a bitmap as slots, row by row and from bit 63 down.
std::vector<SlotValue> SlotsOf(const Bits& mask);

// Return true when `to` differs from `from` by exactly the stage's operations, within slots.
bool ReachableInExactCount(const Stage& stage, const Bits& from, const Bits& to);

}  // namespace board
