#include "board/drag_controller.h"
#include "board/tag_name.h"
#include "engine/world.h"

namespace board {

engine::Routine DragController::StageLoadAnimtion() {
  if (IsGameScreenPresent()) gameCont->StartOpeningBanner();
  SetButtonsInteractable(true);
  if (shadow) {
    shadow->gameObject()->SetActive(true);
    shadow->color.a = 0;
    shadow->raycastTarget = true;
  }
  // The screen's opening banner lets touches through again when it ends.
  co_await engine::WaitForSeconds{startBlockAnimeSpeed * 0.5f};
}

void DragController::ResetStage(const Stage&) {
  if (!state_.stageInfo()) return;
  if (isTweenMoving) {
    // The retry takes back what lies on the slots: a match in the air lands first.
    if (!pendingReset_) pendingReset_ = StartRoutine(ResetWhenLanded());
    return;
  }
  history_.clear();
  ShowMoves(state_.Reset());
}

engine::Routine DragController::ResetWhenLanded() {
  while (isTweenMoving) co_await engine::NextFrame{};
  pendingReset_ = 0;
  // A flight that solved the stage has handed it to the clear.
  if (celebration_ == Celebration::None) ResetStage(*state_.stageInfo());
}

}  // namespace board
