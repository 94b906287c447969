// The puzzle of the day on the game screen: its stage and title come from the home screen's
// selection instead of the stage resources, and its clear counts the day instead of a star.
#include <sstream>

#include "board/stage_check.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/game_controller.h"
#include "game/screen_texts.h"
#include "game/stage_loading.h"
#include "game/stage_texts.h"
#include "progress/player_texts.h"
#include "progress/daily_record.h"
#include "progress/save_controller.h"

namespace game {
namespace {

// The date fills the stage badge ("6 - 50" on a stage): its place, width and size.
constexpr float kDateX = -2.0f, kDateWidth = 1.3f, kDateFontSize = 0.28f;

// The day as a date, "Jan 2" or 「1月2日」.
std::string DateLabel(const board::CalendarDate& date) {
  std::istringstream names(Localized("month_names"));
  std::string month;
  for (int i = 0; i < date.month && names >> month;) ++i;
  return progress::FillPlaceholders(Localized("daily_date"), {month, std::to_string(date.day)});
}

}  // namespace

bool GameController::playingDaily() const { return session && session->playingDaily(); }

std::optional<std::string> GameController::StageTitleResource(bool japanese) const {
  if (!session) return std::nullopt;
  if (const auto& daily = session->daily) {
    const std::string& title = japanese ? daily->stage.title_jp : daily->stage.title_en;
    if (title.empty()) return std::nullopt;
    return title;
  }
  if (session->received) return ReceivedPuzzleTitle(*session->received, japanese);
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
  // The badge shows the day's date as a date, across the whole badge.
  ShowWideBadge(DateLabel(board::DateOfDay(daily->day)));
  ShowOwnStageTitle(*record);
  return record;
}

void GameController::ShowWideBadge(const std::string& text) {
  SetText(levelNo, text);
  SetText(stageNo, "");
  if (levelNo) {
    levelNo->align = engine::TextAlign::Center;
    levelNo->fontSize = kDateFontSize;
    levelNo->width = kDateWidth;
    levelNo->transform().localPosition.x = kDateX;
  }
  if (engine::GameObject* dash = world().FindIncludingInactive("StageDash")) dash->SetActive(false);
}

void GameController::ShowOwnStageTitle(const board::Stage& record) {
  const bool japanese = IsJapanese();
  StageTexts texts = BuildStageTexts(record, japanese, StageTitleResource(japanese), Localized);
  texts.title = KeepLastWordWithPrevious(texts.title);
  SetText(stageTitle, texts.title);
  if (dragCont) {
    dragCont->title = texts.title;
    dragCont->alert = texts.alert;
  }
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
