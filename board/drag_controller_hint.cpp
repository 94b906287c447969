#include "board/core/goal.h"
#include "board/drag_controller.h"
#include "board/tag_name.h"
#include "engine/world.h"

namespace board {

engine::Routine DragController::ShowHint(std::shared_ptr<const Stage> stage) {
  // A match the player set flying just before the hint must land first: the undo only sees
  // matches on their slots or in the tray. Its landing may have solved the stage.
  if (isTweenMoving) {
    while (isTweenMoving) co_await engine::NextFrame{};
    if (stageInfo != stage || board::CheckGoal(*stage, curBits, matchCounter).solved) co_return;
    if (hintButton) hintButton->interactable = false;
  }

  // Undo what the player did since the last hint; the flights keep the board locked. The
  // player's undo steps go with it: the hint's steps are not the player's to take back.
  ForgetSteps();
  hintShowing = true;
  numHintUsed += 1;
  switch (stage->operation) {
    case kOperationDelete:
      if (gameCont) gameCont->AddMoveCount(1);
      RestoreDeletions();
      break;
    case kOperationAdd:
      if (gameCont) gameCont->AddMoveCount(1);
      ReturnAdditions();
      break;
    case kOperationMove:
      if (gameCont) gameCont->AddMoveCount(2);
      UndoMoves(*stage, true);
      break;
    default: break;
  }

  co_await engine::WaitForSeconds{timeUp + timeDown + 0.3f};

  // One step of the stored answer, fixed in place.
  hintShowing = false;
  bool stepped = false;
  switch (stage->operation) {
    case kOperationAdd:
      for (engine::GameObject* outline : FindTagged(TagName::Shadow)) {
        const auto slot = GetPositionBitMapValue(outline->transform);
        if (!slot || !HasBit(stage->answer, *slot)) continue;
        outline->tag = TagName::DarkShadow;
        OnPointerDown(outline);
        stepped = true;
        break;
      }
      break;
    case kOperationDelete:
      for (engine::GameObject* match : FindTagged(TagName::Movable)) {
        const auto slot = GetPositionBitMapValue(match->transform);
        if (!slot || HasBit(stage->answer, *slot)) continue;
        const engine::Vec3 at = match->transform.localPosition;
        putMatch(world().Instantiate("Matches/matchC"), TagName::UnMovable, true, at.x, at.y, match_scale,
                 static_cast<int>(match->transform.localRotation));
        OnPointerDown(match);
        stepped = true;
        break;
      }
      // No match may be put back where the player or a hint has taken one away.
      for (engine::GameObject* outline : FindTagged(TagName::DarkShadow)) {
        const auto slot = GetPositionBitMapValue(outline->transform);
        if (slot && !HasBit(curBits, *slot)) world().Destroy(outline);
      }
      break;
    case kOperationMove:
      for (engine::GameObject* match : FindTagged(TagName::Movable)) {
        const auto slot = GetPositionBitMapValue(match->transform);
        if (!slot || HasBit(stage->answer, *slot)) continue;
        for (engine::GameObject* outline : FindTagged(TagName::Shadow)) {
          const auto target = GetPositionBitMapValue(outline->transform);
          if (!target || HasBit(curBits, *target) || !HasBit(stage->answer, *target)) continue;
          movingMatchCounter += 1;
          const engine::Vec3 at = match->transform.localPosition;
          putMatch(world().Instantiate("Matches/matchC"), TagName::UnMovable, true, at.x, at.y, match_scale,
                   static_cast<int>(match->transform.localRotation));
          // The emptied start slot loses its outline, so no later reset or hint refills it
          // under the marker.
          for (engine::GameObject* start : FindTagged(TagName::DarkShadow)) {
            const auto emptied = GetPositionBitMapValue(start->transform);
            if (emptied && emptied->row == slot->row && emptied->bit == slot->bit) world().Destroy(start);
          }
          OnPointerDown(match, outline, 2);
          stepped = true;
          break;
        }
        break;
      }
      break;
    default: break;
  }

  // Without a step no flight ends to unlock the board, which would then ignore every press.
  if (!stepped) {
    isTweenMoving = false;
    if (hintButton) hintButton->interactable = true;
  }
}

}  // namespace board
