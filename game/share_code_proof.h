// A share code read and proven: the part of a received puzzle that touches nothing but the
// board's core, so the browser's Web Worker can do it as well as a thread here.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "board/core/share_code.h"
#include "board/core/stage.h"

namespace game {

struct ReceivedPuzzle {
  board::Stage stage;  // proven: the solver reaches its stored answer
  std::string code;    // as the shelf keeps it, written again from the stage
  std::size_t solutions = 0;
};

// A code read for play: the puzzle, or why there is none.
struct ReadCode {
  std::shared_ptr<const ReceivedPuzzle> puzzle;
  board::ShareCodeProblem problem = board::ShareCodeProblem::kNone;
  std::string detail;  // why, in English, for the log
};

// What a browser link puts before the code it opens.
inline constexpr std::string_view kShareLinkMark = "#p=";

// Return the code inside text: a bare code, a "matchstick:CODE" link or a browser link ending in
// "#p=CODE" (spaces round it dropped).
std::string_view ShareCodeInText(std::string_view text);

// Read and prove the code inside text (see ShareCodeInText). Runs the solver: up to a third of a
// second at worst; touches nothing else, so a worker thread may call it.
ReadCode ReadShareCode(std::string_view text);

}  // namespace game
