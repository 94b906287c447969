#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace board {

// The version of the codes this build writes; it reads every version up to this one.
inline constexpr int kShareCodeVersion = 1;

// A stage's share code, or why the stage has none (it is over the game's limits, or a match
// lies off the slots of its form).
struct EncodedShareCode {
  std::optional<std::string> code;
  std::string error;
};

// Write a stage as a share code: its version, its header and its rows in use packed tight (the
// start as one bit per slot, the answer as the matches its operations lift and lay), and a
// check character. Level and stage numbers are not part of it.
EncodedShareCode EncodeShareCode(const Stage& stage);

// Why a text is not a puzzle the game can play, in the order the reader finds out.
enum class ShareCodeProblem {
  kNone,
  kNotACode,      // empty, too long, or a character no code has
  kNewerVersion,  // written by a newer game
  kDamaged,       // the check character or the packing does not fit: a typo, or cut short
  kOverLimits,    // a stage the game does not play, or too much work to prove
  kNotSolvable,   // no solution, or the stored answer is not one
};

// A code read back: the stage, proven by the solver, with its number of solutions; or the
// problem, with a line in English for logs and the stage tool.
struct DecodedShareCode {
  std::optional<Stage> stage;
  std::size_t solutions = 0;
  ShareCodeProblem problem = ShareCodeProblem::kNone;
  std::string detail;
};

// Read a code as pasted or typed (see ReadShareCodeCharacters), check it against the limits a
// stage file meets, and solve it within `work_limit`: only a stage whose stored answer the solver
// reaches comes back, so no code can crash or hang the game.
DecodedShareCode DecodeShareCode(std::string_view text, std::uint64_t work_limit = kDefaultSolveWorkLimit);

// Return the key of the text tables that tells the player the problem ("" for kNone).
std::string_view ShareCodeProblemKey(ShareCodeProblem problem);

}  // namespace board
