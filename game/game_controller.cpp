#include "game/game_controller.h"

#include <algorithm>
#include <stdexcept>

#include "board/dialog_timing.h"
#include "board/tag_name.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/config/app_config.h"
#include "game/banner_slide.h"
#include "game/hint_badge.h"
#include "game/hint_controller.h"
#include "game/screen_fade.h"
#include "game/screen_texts.h"
#include "game/solution_controller.h"
#include "game/stage_loading.h"
#include "game/stage_texts.h"
#include "game/tutorial_points.h"
#include "presentation/sound_controller.h"
#include "progress/local_date_time.h"
#include "progress/save_controller.h"
#include "progress/store_page.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

constexpr int kLastLevel = progress::kLevels - 1;
constexpr int kLastStage = progress::kStagesPerLevel - 1;
// The tutorial captions sit in the gap between the tray and the buttons, where they hide no
// match or slot of the board: this far under the tray's centre.
constexpr float kTutorCaptionDrop = 0.79f;
constexpr float kTrayY = -3.2f;  // where the tray lies when the screen has no tray places
// How much lower an equation's board sits than the others, to clear the digit note.
constexpr float kEquationDrop = 0.25f;
// The alpha of the undo button's marks while there is nothing to take back.
constexpr float kUndoDimAlpha = 0.35f;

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
  videoWatch_ = WatchRewardedVideo(
      admob, [this] { GrantVideoReward(); }, [this] { ShowAdUnavailable("hintsupply_failed"); });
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

void GameController::RefreshUndoButton() {
  const bool ready = undoButton && undoButton->interactable && dragCont && dragCont->UndoSteps() > 0 &&
                     !dragCont->CelebrationUnderWay();
  for (engine::Graphic* mark : undoMarks) mark->color.a = ready ? 1.0f : kUndoDimAlpha;
}

void GameController::PushBackKey() {
  if (dragCont) PressFromKey(dragCont->pauseButton);
}

// ---- Stage load ----

void GameController::StageLoad() {
  if (hintCont && hintCont->hintButton) hintCont->hintButton->interactable = true;
  StageLoad(true);
}

void GameController::StageLoad(bool isPlayBGM) {
  if (isPlayBGM) SoundController::PlayBGM(false);
  moveCount = 0;
  const int level = session->level;
  const int stage = session->stage;
  SetText(levelNo, std::to_string(level + 1));
  SetText(stageNo, std::to_string(stage + 1));
  SetText(game_progress, Localized("game_progress"));
  if (dragCont && dragCont->hintButton) dragCont->hintButton->interactable = true;
  if (undoButton) undoButton->interactable = true;
  RefreshHintBadge(SaveController::player.hints);

  std::shared_ptr<board::Stage> record = playingDaily() ? LoadDailyStageData() : LoadStageData(level + 1, stage + 1);
  stageMissing_ = !record;
  if (record) {
    stageData = std::move(record);
    if (!playingDaily()) {
      stageData->level = level + 1;
      stageData->stage = stage + 1;
    }
    if (dragCont) {
      // An equation sits a little lower, so the digit note above it hides none of its top row.
      if (!boardHomeY_) boardHomeY_ = dragCont->transform().localPosition.y;
      dragCont->transform().localPosition.y =
          *boardHomeY_ - (stageData->form == board::kFormDigit ? kEquationDrop : 0.0f);
      dragCont->LoadStage(stageData);
    }
    if (solutions) solutions->StageLoaded(*stageData);
  } else {
    ShowStageLoadFailure();
  }

  const bool digits = !stageMissing_ && stageData &&
                      (stageData->form == board::kFormDigit || stageData->form == board::kFormSimpleDigit);
  if (gamerule_notebox) gamerule_notebox->SetActive(digits);
  if (digits) SetText(gamerule_note, Localized("gamerule_note"));

  if (level == 0 && stage == 0 && !stageMissing_ && !playingDaily()) {
    tutorialOn = true;
    PlaceTutorial();
    // One hand at a time, even when the first stage is loaded again on the same screen.
    if (tutorialRoutine_) StopRoutine(tutorialRoutine_);
    tutorialRoutine_ = StartRoutine(showTutorial());
  }

  SaveController::player.startTime = progress::Now();
  SaveController::player.startTimeStr = progress::FormatDateTime(SaveController::player.startTime);
  SaveController::Save();
}

std::shared_ptr<board::Stage> GameController::LoadStageData(int level, int stage) {
  StageLoadResult loaded = LoadStageRecord(level, stage);
  if (!loaded.stage) {
    engine::Log::Error("Cannot load " + loaded.error);
    return nullptr;
  }
  const bool japanese = IsJapanese();
  StageTexts texts = BuildStageTexts(*loaded.stage, japanese, LoadStageTitleResource(level, stage, japanese), Localized);
  texts.title = KeepLastWordWithPrevious(texts.title);
  ShowStageTitle(texts.title);
  if (dragCont) {
    dragCont->title = texts.title;
    dragCont->alert = texts.alert;
  }
  return loaded.stage;
}

void GameController::ShowStageLoadFailure() {
  ShowStageTitle(Localized("stage_load_error"));
  SetText(gamerule_note, "");
  if (!dragCont) return;
  // What the board showed before belongs to another stage: take it all away.
  dragCont->StopAllRoutines();
  for (engine::Transform* child : dragCont->transform().children()) world().Destroy(child->gameObject());
  dragCont->PositionBitMap.clear();
  for (engine::GameObject* spare : dragCont->matchStock) spare->SetActive(false);
  for (engine::GameObject* place : dragCont->matchStockShadow) place->SetActive(false);
  for (int mark = 0; mark < 3; ++mark) dragCont->SwitchProgress(mark, false);
  if (dragCont->shadow) {
    dragCont->shadow->color.a = 0;
    dragCont->shadow->raycastTarget = false;
  }
  // Only the ways off the screen are left: the pause dialog and the back key.
  if (dragCont->hintButton) dragCont->hintButton->interactable = false;
  if (dragCont->replayButton) dragCont->replayButton->interactable = false;
  if (undoButton) undoButton->interactable = false;  // the steps kept belong to the stage before
  if (dragCont->pauseButton) dragCont->pauseButton->interactable = true;
}

void GameController::RefreshHintBadge(int count) {
  if (hintImage) hintImage->width = HintBadgeWidth(count) * kUnitsPerLogicalPixel;
  SetText(hintNum, HintBadgeText(count));
}

// ---- Tutorial and banners ----

void GameController::PlaceTutorial() {
  if (!dragCont || !stageData) return;
  const TutorialPoints points = FindTutorialPoints(*dragCont, *stageData);
  const float trayY =
      dragCont->matchStockShadow.empty() ? kTrayY : dragCont->matchStockShadow.front()->transform.position().y;
  auto place = [trayY](engine::GameObject* frame, engine::Text* caption, engine::Vec3 at, const std::string& text) {
    if (frame) frame->transform.SetPosition(at);
    if (!caption) return;
    caption->text = text;
    if (engine::Transform* plate = caption->transform().parent()) plate->SetPosition({0, trayY - kTutorCaptionDrop, 0});
  };
  place(imgTutor1, tutorText1, points.first, Localized(points.firstKey));
  place(imgTutor2, tutorText2, points.second, Localized(points.secondKey));
}

engine::Routine GameController::showTutorial() {
  co_await engine::WaitForSeconds{2 + 3 * startAnimeSpeed};
  while (true) {
    if (!tutorialOn) co_return;
    if (imgTutor2) imgTutor2->SetActive(false);
    if (imgTutor1) imgTutor1->SetActive(true);
    co_await engine::WaitForSeconds{0.7f};
    if (!tutorialOn) co_return;
    if (imgTutor1) imgTutor1->SetActive(false);
    if (imgTutor2) imgTutor2->SetActive(true);
    co_await engine::WaitForSeconds{0.7f};
  }
}

void GameController::HideTutorial() {
  if (imgTutor1) imgTutor1->SetActive(false);
  if (imgTutor2) imgTutor2->SetActive(false);
}

void GameController::CompleteLoadStage() { StartRoutine(StartAnimation()); }

void GameController::StartOpeningBanner() { StartRoutine(StartAnimation()); }

engine::Routine GameController::StartAnimation() {
  SetText(startAnimeText, playingDaily() ? Localized("daily_title")
                                         : std::to_string(session->level + 1) + " - " + std::to_string(session->stage + 1));
  // Touches reach the board once the banner has gone.
  return SlideBanner(startAnimeObj, {.before = 1.3f, .slide = startAnimeSpeed, .stay = startAnimeWaitTime}, nullptr,
                     [this] {
                       if (dragCont && dragCont->shadow) dragCont->shadow->raycastTarget = false;
                     });
}

// ---- Shades and dialogs ----

engine::Image* GameController::LayerImage(Layer layer) const {
  if (!dragCont) return nullptr;
  switch (layer) {
    case Layer::Shadow0: return dragCont->shadow0;
    case Layer::Shadow: return dragCont->shadow;
    case Layer::Shadow2: return dragCont->shadow2;
    case Layer::Shadow3: return dragCont->shadow3;
  }
  return nullptr;
}

void GameController::SetLayerAlpha(Layer layer, float alpha) {
  if (engine::Image* image = LayerImage(layer)) image->color.a = alpha;
}

void GameController::SetAlpha0(float alpha) { SetLayerAlpha(Layer::Shadow0, alpha); }
void GameController::SetAlpha(float alpha) { SetLayerAlpha(Layer::Shadow, alpha); }
void GameController::SetAlpha2(float alpha) { SetLayerAlpha(Layer::Shadow2, alpha); }
void GameController::SetAlpha3(float alpha) { SetLayerAlpha(Layer::Shadow3, alpha); }

void GameController::Present(engine::GameObject* dialog, Layer layer) {
  if (dialogs) dialogs->Push(dialog, LayerImage(layer));
}

void GameController::PresentClearDialog() {
  if (dialogs) dialogs->Push(clearDialogNoAd, LayerImage(Layer::Shadow), presentation::DialogStack::ShadeUse::Borrow);
}

bool GameController::Dismiss(engine::GameObject* dialog) { return dialogs && dialogs->Pop(dialog); }

// Close operations:
//   CloseDialog0  select sound, shadow0
//   CloseDialog   select sound, shadow
//   CloseDialog2  no sound, shadow2; only when shown; then a deferred hint is handed out
//   CloseDialog3  select sound, shadow3
//   CloseDialog4  select sound, shadow2; only when shown
// The shade is the one the dialog was pushed with; a dialog that is not open closes nothing.
void GameController::CloseDialog0(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::CloseDialog(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::CloseDialog2(engine::GameObject* dialog) {
  if (!Dismiss(dialog)) return;
  if (dialogDepth != 0) {
    dialogDepth = 0;
    SaveController::player.hints += 1;
    SaveController::Save();
    ShowHintDialog0();
  }
}

void GameController::CloseDialog3(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::CloseDialog4(engine::GameObject* dialog) {
  if (!dialogs || !dialogs->IsOpen(dialog)) return;
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

// ---- Pause, retry, home, next, stage select ----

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
  int& level = session->level;
  int& stage = session->stage;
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
  session->openLevelList = true;
  FadeToScene("Index");
}

void GameController::fadeOutIn(std::function<void()> callback) {
  // The screen may be gone by the dark point (a scene change came first).
  engine::World* home = &world();
  const GameController* self = this;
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

// ---- The board's calls ----

void GameController::ShowStageTitle(const std::string& text) {
  SetText(stageTitle, text);
  if (refusalPlate) refusalPlate->SetActive(false);
}

void GameController::ShowRefusal(const std::string& text) {
  SetText(stageTitle, text);
  if (refusalPlate) refusalPlate->SetActive(true);
}

void GameController::AddMoveCount(int moves) { moveCount += moves; }

void GameController::PressFromKey(engine::Button* button) {
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
  const engine::Vec3 at = button->transform().position();
  if (!IsUnder(world().input.HitTestUi(at), button->gameObject())) return;
  button->Click();
}

}  // namespace game
