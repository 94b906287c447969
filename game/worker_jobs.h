#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/core/daily_puzzle.h"
#include "board/core/stage.h"
#include "game/stage_solutions.h"

namespace game {

// The work the game does off the main thread, written as data (see engine::BackgroundJob): on
// the desktop it runs on a thread, in a browser in the page's Web Worker, which has only this
// file, the solver and the board's core. Inputs and results travel as JSON text.

// The solve of a loaded stage, for the clear dialog's count.
struct SolveJob {
  static constexpr const char* kKind = "solve";
  struct Input {
    board::Stage stage;
    std::uint64_t workLimit = board::kDefaultSolveWorkLimit;
  };
  using Result = StageSolutions;
  static Result Run(const Input& input, const std::atomic<bool>* stop);
  static std::string WriteInput(const Input& input);
  static Input ReadInput(std::string_view text);
  static std::string WriteResult(const Result& result);
  static Result ReadResult(std::string_view text);
};

// The puzzle of a day, for the home screen.
struct DailyPuzzleJob {
  static constexpr const char* kKind = "daily";
  using Input = board::DayNumber;
  using Result = std::optional<board::DailyPuzzle>;
  static Result Run(const Input& day, const std::atomic<bool>* stop);
  static std::string WriteInput(const Input& day);
  static Input ReadInput(std::string_view text);
  static std::string WriteResult(const Result& result);
  static Result ReadResult(std::string_view text);
};

// The worker's side: run the job named `kind` on its written input and return its written
// result; nothing for a kind it does not know. Throws on input it cannot read.
std::optional<std::string> RunWrittenJob(std::string_view kind, std::string_view input);

}  // namespace game
