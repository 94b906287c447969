// The ways on and off the game screen: pause, retry and undo, the clear dialog's next, retry,
// home and share, and the stage select.
#include "engine/world.h"
#include "game/game_controller.h"
#include "game/screen_fade.h"
#include "presentation/sound_controller.h"
#include "progress/stage_numbers.h"
#include "progress/store_page.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;

// Both are 0-based, as the session counts: with 6 levels of 50 stages they are 5 and 49.
constexpr int kLastLevel = progress::kLevels - 1;
constexpr int kLastStage = progress::kStagesPerLevel - 1;

}  // namespace

void GameController::PushPauseDialog() {
  SoundController::PlaySE(SEtype::Select);
  SetText(gamepause_title, Localized("gamepause_title"));
  Present(pauseDialog, Layer::Shadow);
}

void GameController::PushRetry() {
  if (stageData && dragCont && !stageMissing_) dragCont->ResetStage(*stageData);
}

void GameController::PushUndo() {
  if (dragCont && !stageMissing_) dragCont->Undo();
}

// Unlike PushRetry, which resets the board in place, this loads the stage again, once the dialog
// is dismissed and the move count is back at 0.
void GameController::PushClearRetry() {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(clearDialogNoAd);
  moveCount = 0;
  if (stageData && dragCont && !stageMissing_) dragCont->LoadStage(stageData);
}

void GameController::PushHome() {
  tutorialOn = false;
  HideTutorial();
  SoundController::PlaySE(SEtype::Select);
  FadeOutIn([] { engine::World::Current().LoadScene("Index"); });
}

void GameController::PushNext() {
  if (playingDaily()) return PushHome();
  // References, so the changes below land in the session itself, which outlives the scene.
  int& level = session->level;
  int& stage = session->stage;
  // Stage 49 of level 0 leads to stage 0 of level 1; stage 49 of level 5 has no successor and
  // falls through to the level list, as does a completed level.
  if (!levelCompleted && !(level == kLastLevel && stage == kLastStage)) {
    if (stage == kLastStage) {
      stage = 0;
      level += 1;
    } else {
      stage += 1;
    }
    fadeOutIn([this] { ReadyNextStage(); });
    return;
  }
  levelCompleted = false;
  stage = 0;
  // Set before the fade starts, because the home scene looks at it when it opens.
  session->openLevelList = true;
  FadeToScene("Index");
}

void GameController::fadeOutIn(std::function<void()> callback) {
  // The screen may be gone by the dark point (a scene change came first).
  engine::World* home = &world();
  const GameController* self = this;
  // The callback captures the controller, so it may run only while the world still counts that
  // object alive.
  FadeOutIn([home, self, callback = std::move(callback)] {
    if (home->IsAlive(self)) callback();
  });
}

void GameController::ReadyNextStage() {
  if (clearDialogNoAd) clearDialogNoAd->SetActive(false);
  StageLoad(true);
}

void GameController::PushGotoStageSelect() {
  tutorialOn = false;
  HideTutorial();
  SoundController::PlaySE(SEtype::Select);
  session->openStageGrid = true;
  FadeToScene("Index");
}

// Loads the scene without a fade and leaves the tutorial state alone, unlike PushGotoStageSelect.
void GameController::PushGotoStageSelectFast() {
  SoundController::PlaySE(SEtype::Select);
  session->openStageGrid = true;
  world().LoadScene("Index");
}

void GameController::PushShare() {
  progress::OpenAppPage();
}

void GameController::OpenReviewDialog() {
  for (engine::Button* button : {clearNextButton, clearHomeButton, clearRetryButton, clearShareButton})
    if (button) button->enabled = true;
}

}  // namespace game
