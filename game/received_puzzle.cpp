#include "game/received_puzzle.h"

#include <cctype>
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

constexpr std::string_view kSchemePrefix = "matchstick:";
constexpr std::string_view kLinkMark = "#p=";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string& BrowserAddress() {
  static std::string address = build_settings::kBrowserAddress;
  return address;
}

}  // namespace

std::string_view ShareCodeInText(std::string_view text) {
  text = Trimmed(text);
  if (const std::size_t mark = text.rfind(kLinkMark); mark != std::string_view::npos) {
    text = text.substr(mark + kLinkMark.size());
  } else if (StartsWithNoCase(text, kSchemePrefix)) {
    text.remove_prefix(kSchemePrefix.size());
    while (text.starts_with('/')) text.remove_prefix(1);  // matchstick://CODE from some launchers
  }
  return Trimmed(text);
}

const std::string& BrowserGameAddress() { return BrowserAddress(); }

void SetBrowserGameAddress(std::string address) { BrowserAddress() = std::move(address); }

std::string ShareLink(std::string_view code) {
  return BrowserGameAddress() + std::string(kLinkMark) + std::string(code);
}

ReadCode ReadShareCode(std::string_view text) {
  board::DecodedShareCode decoded = board::DecodeShareCode(ShareCodeInText(text));
  if (!decoded.stage) return {nullptr, decoded.problem, decoded.detail};
  board::EncodedShareCode again = board::EncodeShareCode(*decoded.stage);
  if (!again.code) return {nullptr, board::ShareCodeProblem::kOverLimits, again.error};
  auto puzzle = std::make_shared<ReceivedPuzzle>();
  puzzle->stage = std::move(*decoded.stage);
  puzzle->code = std::move(*again.code);
  puzzle->solutions = decoded.solutions;
  return {std::move(puzzle), board::ShareCodeProblem::kNone, ""};
}

std::string ShareCodeProblemText(board::ShareCodeProblem problem) {
  return progress::PlayerText(std::string(board::ShareCodeProblemKey(problem)));
}

void KeepOnShelf(const ReceivedPuzzle& puzzle) {
  if (ShelfHolds(puzzle.code)) return;
  progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  const board::Stage& stage = puzzle.stage;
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
  for (std::size_t i = 0; i < shelf.Puzzles().size(); ++i) {
    if (shelf.Puzzles()[i].code != code) continue;
    shelf.MarkSolved(i);
    progress::StorePuzzleShelf(shelf);
    return true;
  }
  return false;
}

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
  PlaySession::Of(world).PlayReceived(std::move(puzzle));
  world.LoadScene("Game");
}

}  // namespace game
