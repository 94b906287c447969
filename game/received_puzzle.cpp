/*
 * Connects a decoded puzzle with its browser link, the player's shelf and the game scene. The
 * shelf functions each load the shelf afresh and match puzzles by code; it is stored again only
 * when a puzzle was added or found to mark. A launch goes through the session, which carries the
 * puzzle into the scene.
 */
#include "game/received_puzzle.h"

#include <utility>

#include "board/core/stage_difficulty.h"
#include "board/core/stage_generator.h"
#include "build_settings.h"
#include "engine/world.h"
#include "game/play_session.h"
#include "progress/player_texts.h"
#include "progress/puzzle_shelf.h"

namespace game {
namespace {

// Made on first use, so a call during start-up finds it ready; getter and setter share this one
// string.
std::string& BrowserAddress() {
  static std::string address = build_settings::kBrowserAddress;
  return address;
}

}  // namespace

const std::string& BrowserGameAddress() { return BrowserAddress(); }

void SetBrowserGameAddress(std::string address) { BrowserAddress() = std::move(address); }

std::string ShareLink(std::string_view code) {
  return BrowserGameAddress() + std::string(kShareLinkMark) + std::string(code);
}

std::string ShareCodeProblemText(board::ShareCodeProblem problem) {
  return progress::PlayerText(std::string(board::ShareCodeProblemKey(problem)));
}

void KeepOnShelf(const ReceivedPuzzle& puzzle) {
  if (ShelfHolds(puzzle.code)) return;
  progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  const board::Stage& stage = puzzle.stage;
  // Add gives an empty result when it does not take the puzzle, and then nothing is stored.
  const bool added = shelf.Add({.code = puzzle.code,
                                .name = "",
                                .received = true,
                                .form = stage.form,
                                .operation = stage.operation,
                                .count = stage.ope_num,
                                .difficulty = board::StageDifficulty(stage, puzzle.solutions)})
                         .has_value();
  if (added) progress::StorePuzzleShelf(shelf);
}

bool MarkSolvedOnShelf(const std::string& code) {
  progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  // Goes by index because MarkSolved takes a position, not a code.
  for (std::size_t i = 0; i < shelf.Puzzles().size(); ++i) {
    if (shelf.Puzzles()[i].code != code) continue;
    shelf.MarkSolved(i);
    progress::StorePuzzleShelf(shelf);
    return true;
  }
  return false;
}

// The comparison is exact, so code must be spelled as ReadShareCode stores it, not as a player
// typed it.
bool ShelfHolds(const std::string& code) {
  const progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  for (const progress::ShelfPuzzle& kept : shelf.Puzzles())
    if (kept.code == code) return true;
  return false;
}

std::optional<std::string> ReceivedPuzzleTitle(const ReceivedPuzzle& puzzle, bool japanese) {
  if (puzzle.stage.form != board::kFormSimpleDigit) return std::nullopt;
  return board::ExactNumberTitle(puzzle.stage, japanese);
}

void LaunchReceivedPuzzle(engine::World& world, std::shared_ptr<const ReceivedPuzzle> puzzle) {
  // Comes before the load, so the session already holds the puzzle when the new scene starts.
  PlaySession::Of(world).PlayReceived(std::move(puzzle));
  world.LoadScene("Game");
}

}  // namespace game
