// The game screen's component: its operations by name, the keys, the undo button's look, the
// back key and the board's reports. The header, the dialogs, the hints, the clear and the ways
// off the screen each have a file of their own (game_controller_*.cpp).
#include "game/game_controller.h"

#include "engine/world.h"
#include "game/hint_controller.h"
#include "game/screen_texts.h"

namespace game {
namespace {

// The alpha of the undo button's marks while there is nothing to take back.
constexpr float kUndoDimAlpha = 0.35f;

// Climbs from go to the root, go itself included, so a hit on a button's icon or text counts as a
// hit on the button. A null go gives false.
bool IsUnder(const engine::GameObject* go, const engine::GameObject* ancestor) {
  for (const engine::Transform* t = go ? &go->transform : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

}  // namespace

void GameController::Awake() {
  if (!session) session = &PlaySession::Of(world());
  DefineOperation("StageLoad", [this](const engine::Params&) { StageLoad(); });
  DefineOperation("CompleteLoadStage", [this](const engine::Params&) { CompleteLoadStage(); });
  DefineOperation("SetAlpha0", [this](const engine::Params& p) { SetAlpha0(p.Get<float>("alpha")); });
  DefineOperation("SetAlpha", [this](const engine::Params& p) { SetAlpha(p.Get<float>("alpha")); });
  DefineOperation("SetAlpha2", [this](const engine::Params& p) { SetAlpha2(p.Get<float>("alpha")); });
  DefineOperation("SetAlpha3", [this](const engine::Params& p) { SetAlpha3(p.Get<float>("alpha")); });
  DefineOperation("PushPauseDialog", [this](const engine::Params&) { PushPauseDialog(); });
  DefineOperation("PushRetry", [this](const engine::Params&) { PushRetry(); });
  DefineOperation("PushHome", [this](const engine::Params&) { PushHome(); });
  DefineOperation("PushNext", [this](const engine::Params&) { PushNext(); });
  DefineOperation("ReadyNextStage", [this](const engine::Params&) { ReadyNextStage(); });
  DefineOperation("PushGotoStageSelect", [this](const engine::Params&) { PushGotoStageSelect(); });
  DefineOperation("PushGotoStageSelectFast", [this](const engine::Params&) { PushGotoStageSelectFast(); });
  DefineOperation("PushShare", [this](const engine::Params&) { PushShare(); });
  DefineOperation("OpenReviewDialog", [this](const engine::Params&) { OpenReviewDialog(); });
  DefineOperation("PushHint", [this](const engine::Params&) { PushHint(); });
  DefineOperation("PushMovie", [this](const engine::Params&) { PushMovie(); });
  DefineOperation("PushRuleDialog", [this](const engine::Params&) { PushRuleDialog(); });
  DefineOperation("PushReview", [this](const engine::Params&) { PushReview(); });
  DefineOperation("PushReviewAnime", [this](const engine::Params&) { PushReviewAnime(); });
}

void GameController::Start() {
  admob = FindAdController(world());
  // Both callbacks capture this, so OnDestroy has to end the watch before the controller goes
  // away.
  videoWatch_ = WatchRewardedVideo(
      admob, [this] { GrantVideoReward(); }, [this] { ShowAdUnavailable("hintsupply_failed"); });
  // The text keys count from one: entry 0 reads clear_title1 and entry 7 reads clear_title8.
  for (std::size_t i = 0; i < clearTitle.size(); ++i) clearTitle[i] = Localized("clear_title" + std::to_string(i + 1));
  Invoke("StageLoad", 0);
}

void GameController::OnDestroy() {
  StopWatching(world(), admob, videoWatch_);
}

void GameController::Update() {
  // The reward event hands the hint out; a reward the event did not reach is taken here.
  GrantVideoReward();
  // A key presses a button only when a finger could press it now (no dialog or shade over it).
  engine::Input& input = world().input;
  if (input.GetKeyDown("h")) PressFromKey(dragCont ? dragCont->hintButton : nullptr);
  if (input.GetKeyDown("r")) PressFromKey(dragCont ? dragCont->replayButton : nullptr);
  if (input.GetKeyDown("ctrl+z") || input.GetKeyDown("backspace")) PressFromKey(undoButton);
  // Enter or Space while the clear is celebrated skips to the clear dialog.
  if (dragCont && dragCont->CelebrationUnderWay())
    for (const char* key : {"return", "space", "keypad enter"})
      if (input.TakeKeyDown(key)) SkipClear();
  RefreshUndoButton();
}

// Only the alpha of the marks changes here. The button stays interactable with nothing to take
// back, so a press still reaches the board, which answers it.
void GameController::RefreshUndoButton() {
  const bool ready = undoButton && undoButton->interactable && dragCont && dragCont->UndoSteps() > 0 &&
                     !dragCont->CelebrationUnderWay();
  for (engine::Graphic* mark : undoMarks) mark->color.a = ready ? 1.0f : kUndoDimAlpha;
}

void GameController::PushBackKey() {
  if (dragCont) PressFromKey(dragCont->pauseButton);
}

void GameController::AddMoveCount(int moves) { moveCount += moves; }

void GameController::PressFromKey(engine::Button* button) {
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
  const engine::Vec3 at = button->transform().position();
  // Asks what a touch at the button's own position would hit. The button or one of its children
  // lets the key through; anything else, such as a shade lying over it, makes the key do nothing.
  if (!IsUnder(world().input.HitTestUi(at), button->gameObject())) return;
  button->Click();
}

}  // namespace game
