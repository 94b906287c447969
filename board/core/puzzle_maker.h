// Checking a figure a player lays as a puzzle: whether it can be one, and the end states a
// player may reach from it, so the maker picks the intended answer among proven ones.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/core/slot_layout.h"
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

// What the maker chose for a figure laid by tapping slots: the form and its size, the task and
// the goal. Squares and triangles use width, height and shapes; a number uses digits.
struct MadeHeader {
  int form = kFormSquare;
  int operation = kOperationMove;
  int count = 1;
  int width = 3;
  int height = 3;
  int shapes = 1;  // the goal: this many squares or triangles
  int digits = 2;  // a number of one to three digits
  friend bool operator==(const MadeHeader&, const MadeHeader&) = default;
};

// The largest grid the board holds for a form (squares 31 x 9, triangles 20 x 7; 0 for the
// digit forms), and the most digits a number has. Triangles of height h have h - 1 rows of
// triangles (row 0 stays empty), so their least height is 2.
int MaxMadeWidth(int form);
int MaxMadeHeight(int form);
int MinMadeHeight(int form);
inline constexpr int kMaxMadeDigits = 3;
inline constexpr int kMaxMadeShapes = 99;

// The stage of a laid figure: the header's fields, `figure` (cut to the form's slots) as its start
// and, until an answer is chosen, as its answer too.
Stage MadeStage(const MadeHeader& header, const Bits& figure);

// Every slot the header's form has at its size, none holding a match: what the maker shows
// faint to be tapped. It is the game screen's own layout of the form.
StageLayout MadeSlots(const MadeHeader& header);

// Check the figure `start.initial` (its answer is not read) under its header: the limits a
// stage file meets, the goal at the start, then every end state within `work_limit`. A number's
// goal is the number its answer shows, so its solutions are the numbers the player can reach
// that exactly one figure shows (never the start), by their value.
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
