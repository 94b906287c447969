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

void DragController::ResetStage(const Stage& stage) {
  // A retry is no step of the player's, and what it took back cannot be undone one by one.
  ForgetSteps();
  switch (stage.operation) {
    case kOperationDelete: RestoreDeletions(); break;
    case kOperationAdd: ReturnAdditions(); break;
    case kOperationMove:
      UndoMoves(stage, false);
      movingMatchCounter = numHintUsed;
      break;
    default: break;
  }
}

void DragController::RestoreDeletions() {
  for (engine::GameObject* outline : FindTagged(TagName::DarkShadow)) {
    const auto slot = GetPositionBitMapValue(outline->transform);
    if (slot && !HasBit(curBits, *slot)) OnPointerDown(outline);
  }
}

void DragController::ReturnAdditions() {
  for (engine::GameObject* match : FindTagged(TagName::Movable))
    if (GetPositionBitMapValue(match->transform)) OnPointerDown(match);
}

void DragController::UndoMoves(const Stage& stage, bool countDirectMoves) {
  const std::vector<engine::GameObject*> outlines = FindTagged(TagName::DarkShadow);
  const std::vector<engine::GameObject*> moved = FindTagged(TagName::Moved);

  // Each pass walks the moved matches with one index shared by all its outlines: a match sent
  // back has its bit cleared at once, so later scans step past it.
  auto pass = [&](bool onlyAnswerSlots) {
    std::size_t index = 0;
    for (engine::GameObject* outline : outlines) {
      if (!world().IsAlive(outline)) continue;
      const auto slot = GetPositionBitMapValue(outline->transform);
      if (!slot || HasBit(curBits, *slot)) continue;
      if (onlyAnswerSlots && !HasBit(stage.answer, *slot)) continue;
      bool sentBack = false;
      for (; index < moved.size(); ++index) {
        engine::GameObject* match = moved[index];
        if (!world().IsAlive(match)) continue;
        const auto from = GetPositionBitMapValue(match->transform);
        if (!from || !HasBit(curBits, *from)) continue;
        OnPointerDown(match, outline, 1);
        if (countDirectMoves) movingMatchCounter -= 1;
        sentBack = true;
        break;
      }
      if (!sentBack) OnPointerDown(outline);
    }
  };
  pass(true);
  pass(false);
}

}  // namespace board
