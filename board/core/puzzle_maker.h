// Checking a figure a player lays as a puzzle: whether it can be one, and the end states a
// player may reach from it, so the maker picks the intended answer among proven ones.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace board {

// Why a figure cannot be a puzzle.
enum class MadeFigureProblem {
  kNone,
  kAlreadySolved,  // the start meets the goal already
  kNoSolution,     // no end state is reachable with exactly the stage's operations
  kOverLimits,     // a stage the game does not play, or too much work to prove
};

struct MadeFigureCheck {
  MadeFigureProblem problem = MadeFigureProblem::kNone;
  std::vector<Bits> solutions;  // the end states the player may reach, sorted
  std::string detail;           // why, in English, for the log
};

// Check the figure `start.initial` (its answer is not read) under its header: the limits a
// stage file meets, the goal at the start, then every end state within `work_limit`.
MadeFigureCheck CheckMadeFigure(const Stage& start, std::uint64_t work_limit = kDefaultSolveWorkLimit,
                                const std::atomic<bool>* stop = nullptr);

// What a figure the maker lays by hand as the answer is.
enum class LaidAnswer {
  kSolution,    // one of the checked figure's solutions
  kUnreachable, // not reachable from the start with exactly the stage's operations
  kNotSolved,   // reachable, but it does not meet the goal
};

struct LaidAnswerCheck {
  LaidAnswer verdict = LaidAnswer::kUnreachable;
  std::size_t index = 0;  // among check.solutions, for kSolution
};

// Check `answer` against the start and its check (which found solutions).
LaidAnswerCheck CheckLaidAnswer(const Stage& start, const MadeFigureCheck& check, const Bits& answer);

// Return the stage with `answer` as its intended answer.
Stage WithAnswer(Stage stage, const Bits& answer);

// Return the key of the text tables that tells the maker the problem ("" for kNone).
std::string_view MadeFigureProblemKey(MadeFigureProblem problem);

}  // namespace board
