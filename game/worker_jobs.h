#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/core/daily_puzzle.h"
#include "board/core/puzzle_maker.h"
#include "board/core/stage.h"
#include "game/share_code_proof.h"
#include "game/stage_solutions.h"

namespace game {

// The work the game does off the main thread, written as data (see engine::BackgroundJob): on
// the desktop it runs on a thread, in a browser in the page's Web Worker, which has only this
// file, the proof of a share code (game/share_code_proof.h), the solver and the board's core.
// Inputs and results travel as JSON text.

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

// The proof of a share code (or a text holding one) before its puzzle plays: "Play a code",
// "My puzzles" and the maker's own.
struct ProofJob {
  static constexpr const char* kKind = "proof";
  using Input = std::string;
  using Result = ReadCode;
  static Result Run(const Input& text, const std::atomic<bool>* stop);
  static std::string WriteInput(const Input& text);
  static Input ReadInput(std::string_view text);
  static std::string WriteResult(const Result& result);
  static Result ReadResult(std::string_view text);
};

// The maker's check of a figure: an equation typed, or a figure laid by tapping under a header.
struct MadeFigureInput {
  board::MadeHeader header;
  std::string equation;  // the equation form's start
  board::Bits start;     // the other forms' start
};
struct CheckedFigure {
  std::optional<board::Stage> start;  // the figure as a stage
  std::string parseError;             // why the equation typed is none
  board::MadeFigureCheck check;
};
struct MadeCheckJob {
  static constexpr const char* kKind = "madeCheck";
  using Input = MadeFigureInput;
  using Result = CheckedFigure;
  static Result Run(const Input& input, const std::atomic<bool>* stop);
  static std::string WriteInput(const Input& input);
  static Input ReadInput(std::string_view text);
  static std::string WriteResult(const Result& result);
  static Result ReadResult(std::string_view text);
};

// The worker's side: run the job named `kind` on its written input and return its written
// result; nothing for a kind it does not know. Throws on input it cannot read.
std::optional<std::string> RunWrittenJob(std::string_view kind, std::string_view input);

}  // namespace game
