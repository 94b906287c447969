#include "board/drag_controller.h"
#include "board/tag_name.h"
#include "engine/world.h"

namespace board {

engine::Routine DragController::ShowHint(std::shared_ptr<const Stage> stage) {
  // A match the player set flying just before the hint must land first: the undo only sees
  // matches on their slots or in the tray. Its landing may have solved the stage.
  if (isTweenMoving) {
    while (isTweenMoving) co_await engine::NextFrame{};
    if (state_.stageInfo() != stage || state_.Solved()) co_return;
    if (hintButton) hintButton->interactable = false;
  }

  // Undo what the player did since the last hint; the flights keep the board locked. The
  // player's undo steps go with it: the hint's steps are not the player's to take back.
  history_.clear();
  hintShowing = true;
  if (gameCont) gameCont->AddMoveCount(stage->operation == kOperationMove ? 2 : 1);
  ShowMoves(state_.BeginHint());

  co_await engine::WaitForSeconds{timeUp + timeDown + 0.3f};

  // One step of the stored answer, fixed in place.
  hintShowing = false;
  const std::optional<HintStep> step = state_.NextHintStep();
  if (step && step->kind != HintStep::Kind::Place) PutMarker(MatchOn(step->from));
  const std::vector<BoardMove> moves = state_.PlayHint();
  FollowOutlines();
  ShowMoves(moves);

  // Without a step no flight ends to unlock the board, which would then ignore every press.
  if (moves.empty()) {
    isTweenMoving = false;
    if (hintButton) hintButton->interactable = true;
  }
}

void DragController::PutMarker(const engine::GameObject* match) {
  if (!match) return;
  const engine::Vec3 at = match->transform.localPosition;
  putMatch(world().Instantiate("Matches/matchC"), TagName::UnMovable, true, at.x, at.y, match_scale,
           static_cast<int>(match->transform.localRotation));
}

void DragController::FollowOutlines() {
  for (const char* tag : {TagName::Shadow, TagName::DarkShadow}) {
    for (engine::GameObject* outline : FindTagged(tag)) {
      const auto slot = GetPositionBitMapValue(outline->transform);
      const SlotState* rules = slot ? state_.SlotAt(*slot) : nullptr;
      if (!rules) continue;
      if (rules->outline == SlotOutline::Dark) outline->tag = TagName::DarkShadow;
      // A delete stage's hidden outlines of the slots empty at the start stay as they are.
      if (rules->outline == SlotOutline::None && outline->tag == std::string(TagName::DarkShadow))
        world().Destroy(outline);
    }
  }
}

}  // namespace board
