// The top of the game screen and the stage under it: loading the stage the session names into
// the board, the header (stage badge, hint badge, title line, note box), the tutorial hand on the
// first stage and the opening banner.
#include "board/core/stage.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/game_controller.h"
#include "game/hint_badge.h"
#include "game/hint_controller.h"
#include "game/screen_texts.h"
#include "game/solution_controller.h"
#include "game/stage_loading.h"
#include "game/stage_texts.h"
#include "game/tutorial_points.h"
#include "presentation/sound_controller.h"
#include "progress/local_date_time.h"
#include "progress/save_controller.h"

namespace game {
namespace {

using presentation::SoundController;
using progress::SaveController;

// The tutorial captions sit in the gap between the tray and the buttons, where they hide no
// match or slot of the board: this far under the tray's centre.
constexpr float kTutorCaptionDrop = 0.79f;
constexpr float kTrayY = -3.2f;  // where the tray lies when the screen has no tray places
// How much lower an equation's board sits than the others, to clear the digit note.
constexpr float kEquationDrop = 0.25f;
// Where a banner waits before it comes in and goes after it has left.
constexpr float kBannerOffX = 10;

}  // namespace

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

void GameController::ShowStageTitle(const std::string& text) {
  SetText(stageTitle, text);
  if (refusalPlate) refusalPlate->SetActive(false);
}

void GameController::ShowRefusal(const std::string& text) {
  SetText(stageTitle, text);
  if (refusalPlate) refusalPlate->SetActive(true);
}

// Both banners (the stage number at the opening, "Goal!" at a clear) cross the screen this way:
// off to the left, a spring into the middle, a stay, a slide out to the right.
engine::Routine GameController::SlideBanner(engine::GameObject* banner, BannerTiming timing, std::function<void()> onIn,
                                            std::function<void()> onOut) {
  if (banner) {
    banner->SetActive(true);
    banner->transform.localPosition.x = -kBannerOffX;
  }
  co_await engine::WaitForSeconds{timing.before};
  if (banner)
    world().tweens.MoveTo(banner, {0, 0, 0}, {.time = timing.slide, .ease = engine::Ease::EaseOutElastic}, engine::kAxisX);
  co_await engine::WaitForSeconds{timing.slide};
  if (onIn) onIn();
  co_await engine::WaitForSeconds{timing.stay};
  engine::TweenOptions out{.time = timing.slide};
  // The banner has left when its slide out ends, not when this routine's wait does.
  out.onComplete = [onOut = std::move(onOut)](const engine::Params&) {
    if (onOut) onOut();
  };
  if (banner) {
    world().tweens.MoveTo(banner, {kBannerOffX, 0, 0}, out, engine::kAxisX);
  } else {
    out.onComplete({});
  }
  co_await engine::WaitForSeconds{timing.slide};
}

}  // namespace game
