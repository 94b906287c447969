// A puzzle from a share code on the game screen: its stage comes proven from the code, the badge
// says what it is, and its clear marks it solved on the player's shelf, never a star of the levels.
#include "board/stage_check.h"
#include "engine/log.h"
#include "game/game_controller.h"
#include "game/received_puzzle.h"
#include "game/screen_texts.h"

namespace game {

bool GameController::playingReceived() const { return session && session->playingReceived(); }

std::shared_ptr<board::Stage> GameController::LoadReceivedStageData() {
  auto record = std::make_shared<board::Stage>(session->received->stage);
  record->level = 0;
  record->stage = 0;
  if (auto problem = board::CheckStageForBoard(*record)) {
    engine::Log::Error("Cannot load the shared puzzle: " + *problem);
    return nullptr;
  }
  ShowWideBadge(Localized("puzzle_badge"));
  ShowOwnStageTitle(*record);
  return record;
}

void GameController::RecordReceivedClear() {
  levelCompleted = false;
  dialogDepth = 0;
  clear_ = ClearRecord{.dialog = ClearDialogKind::Received};
  MarkSolvedOnShelf(session->received->code);
}

void GameController::OpenReceivedClearDialog() {
  ShowClearDialog();
  // A shared puzzle has no next stage.
  if (clearNextButton) clearNextButton->gameObject()->SetActive(false);
  // A full shelf could not take the puzzle in: its clear is kept nowhere, and the player is told.
  // (Making room by dropping another puzzle would lose one the player chose to keep.)
  if (!ShelfHolds(session->received->code)) SetChildText(clearDialogNoAd, "clearDailyText", Localized("shelf_full_clear"));
}

}  // namespace game
