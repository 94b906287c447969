// The top of the game screen and the stage under it: loading the stage the session names into
// the board, the header (stage badge, hint badge, title line, note box), the tutorial hand on the
// first stage and the opening banner.
#include <algorithm>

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

// The tutorial captions sit in the tray, right of the places the stage uses, up to the undo
// button: there they hide no match or slot of the board and meet no button (the gap between
// the tray and the buttons is lower than one line). Up to three lines fit the tray's height.
constexpr float kTrayY = -3.2f;          // where the tray lies when the screen has no tray places
constexpr float kTrayPlaceHalf = 0.31f;  // half a tray place's width
constexpr float kCaptionGap = 0.15f;     // from the last place, and from the tray's end
constexpr float kTrayEndToUndo = 0.1f;   // the tray stops this short of the undo button
constexpr int kCaptionLines = 3;
constexpr float kLineHeight = 1.35f;     // a line's height for its font size, descenders included
// How much lower an equation's board sits than the others, to clear the digit note.
constexpr float kEquationDrop = 0.25f;
// The line that says what is wrong: where the digit note would be, or under it when it shows.
constexpr float kProblemY = 2.92f;
constexpr float kProblemUnderNoteY = 2.4f;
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
  hintsUsed_ = 0;
  const int level = session->level;
  const int stage = session->stage;
  SetText(levelNo, std::to_string(level + 1));
  SetText(stageNo, std::to_string(stage + 1));
  SetText(game_progress, Localized("game_progress"));
  if (dragCont && dragCont->hintButton) dragCont->hintButton->interactable = true;
  if (undoButton) undoButton->interactable = true;
  RefreshHintBadge(SaveController::player.hints);

  std::shared_ptr<board::Stage> record = playingDaily()      ? LoadDailyStageData()
                                         : playingReceived() ? LoadReceivedStageData()
                                                             : LoadStageData(level + 1, stage + 1);
  stageMissing_ = !record;
  if (record) {
    stageData = std::move(record);
    if (session->playingLevels()) {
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

  if (level == 0 && stage == 0 && !stageMissing_ && session->playingLevels()) {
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
  ShowFigureProblem("");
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
  float trayY = kTrayY, lastPlace = -1e9f;
  for (const engine::GameObject* place : dragCont->matchStockShadow) {
    trayY = place->transform.position().y;
    if (place->activeSelf()) lastPlace = std::max(lastPlace, place->transform.position().x);
  }
  float left = lastPlace > -1e9f ? lastPlace + kTrayPlaceHalf + kCaptionGap : -2.5f;
  float right = 1.2f;
  if (const engine::Graphic* undo = undoButton ? undoButton->gameObject()->GetComponent<engine::Graphic>() : nullptr) {
    const engine::Rect r = undo->WorldRect();
    right = r.cx - r.w / 2 - kTrayEndToUndo - kCaptionGap;
  }
  auto place = [&](engine::GameObject* frame, engine::Text* caption, engine::Vec3 at, const std::string& text) {
    if (frame) frame->transform.SetPosition(at);
    if (!caption) return;
    caption->text = text;
    caption->width = right - left;
    caption->height = caption->fontSize * kLineHeight * kCaptionLines;
    engine::Transform* plateAt = caption->transform().parent();
    if (!plateAt) return;
    plateAt->SetPosition({(left + right) / 2, trayY, 0});
    if (auto* plate = plateAt->gameObject()->GetComponent<engine::Image>()) {
      plate->width = caption->width + kCaptionGap;
      plate->height = caption->height + kCaptionGap / 2;
    }
  };
  place(imgTutor1, tutorText1, points.first, Localized(points.firstKey));
  place(imgTutor2, tutorText2, points.second, Localized(points.secondKey));
}

bool GameController::TutorialStuck() const {
  // The count is used and the figure is wrong: no tap on the board finishes it, only an undo.
  if (!dragCont || !undoButton || dragCont->UndoSteps() == 0) return false;
  const board::BoardState& state = dragCont->State();
  return state.progress()[2] && !state.Solved();
}

engine::Routine GameController::showTutorial() {
  co_await engine::WaitForSeconds{2 + 3 * startAnimeSpeed};
  bool pointingAtUndo = false;
  while (true) {
    if (!tutorialOn) co_return;
    // The hand follows the board: stuck, it points at Undo until the figure can be finished.
    const bool stuck = TutorialStuck();
    if (stuck != pointingAtUndo) {
      pointingAtUndo = stuck;
      PlaceTutorial();
      if (stuck && imgTutor1) {
        // The caption keeps its place under the tray, wherever the hand points.
        engine::Transform* plate = tutorText1 ? tutorText1->transform().parent() : nullptr;
        const engine::Vec3 plateAt = plate ? plate->position() : engine::Vec3{};
        imgTutor1->transform.SetPosition(undoButton->transform().position());
        if (plate) plate->SetPosition(plateAt);
        SetText(tutorText1, Localized("tutor_undo"));
      }
    }
    if (stuck) {
      if (imgTutor2) imgTutor2->SetActive(false);
      if (imgTutor1) imgTutor1->SetActive(true);
      co_await engine::WaitForSeconds{0.7f};
      continue;
    }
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
  SetText(startAnimeText, playingDaily()      ? Localized("daily_title")
                          : playingReceived() ? Localized("puzzle_banner")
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

void GameController::ShowFigureProblem(const std::string& text) {
  if (!figureProblem) return;
  SetText(figureProblem, text);
  const bool underNote = gamerule_notebox && gamerule_notebox->activeSelf();
  figureProblem->transform().localPosition.y = underNote ? kProblemUnderNoteY : kProblemY;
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
