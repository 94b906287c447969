// The puzzle of the day on the game screen: its stage and title come from the home screen's
// selection instead of the stage resources, and its clear counts the day instead of a star.
#include "board/stage_check.h"
#include "engine/log.h"
#include "game/game_controller.h"
#include "game/screen_texts.h"
#include "game/stage_loading.h"
#include "game/stage_texts.h"
#include "progress/player_texts.h"
#include "progress/daily_record.h"
#include "progress/save_controller.h"

namespace game {

bool GameController::playingDaily() const { return session && session->playingDaily(); }

std::optional<std::string> GameController::StageTitleResource(bool japanese) const {
  if (!session) return std::nullopt;
  if (const auto& daily = session->daily) {
    const std::string& title = japanese ? daily->stage.title_jp : daily->stage.title_en;
    if (title.empty()) return std::nullopt;
    return title;
  }
  return LoadStageTitleResource(session->level + 1, session->stage + 1, japanese);
}

std::shared_ptr<board::Stage> GameController::LoadDailyStageData() {
  const auto& daily = session->daily;
  auto record = std::make_shared<board::Stage>(daily->stage.stage);
  record->level = daily->stage.level;
  record->stage = 0;
  if (auto problem = board::CheckStageForBoard(*record)) {
    engine::Log::Error("Cannot load the puzzle of the day: " + *problem);
    return nullptr;
  }
  // The badge shows the day's date, month before the dash.
  const board::CalendarDate date = board::DateOfDay(daily->day);
  SetText(levelNo, std::to_string(date.month));
  SetText(stageNo, std::to_string(date.day));
  const bool japanese = IsJapanese();
  StageTexts texts = BuildStageTexts(*record, japanese, StageTitleResource(japanese), Localized);
  texts.title = KeepLastWordWithPrevious(texts.title);
  SetText(stageTitle, texts.title);
  if (dragCont) {
    dragCont->title = texts.title;
    dragCont->alert = texts.alert;
  }
  return record;
}

void GameController::RecordDailyClear() {
  levelCompleted = false;
  dialogDepth = 0;
  clear_ = ClearRecord{.dialog = ClearDialogKind::Daily};
  progress::DailyRecord daily = progress::LoadDailyRecord();
  if (progress::RecordDailySolve(daily, session->daily->day)) progress::StoreDailyRecord(daily);
}

void GameController::OpenDailyClearDialog() {
  const progress::DailyRecord daily = progress::LoadDailyRecord();
  ShowClearDialog();
  // The day's puzzle has no next stage: the dialog tells the days instead.
  if (clearNextButton) clearNextButton->gameObject()->SetActive(false);
  SetChildText(clearDialogNoAd, "clearDailyText",
               progress::FillPlaceholders(Localized("daily_clear_run"),
                          {std::to_string(daily.daysSolved), std::to_string(daily.currentRun)}));
}

}  // namespace game
