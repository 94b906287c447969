/*
 * Has the puzzle of the day made in the background and opens it for play. StartMaking begins a job
 * for a day, Update takes its result, and Refresh shows the outcome on the button and the status
 * line. PushDaily puts the finished puzzle in the session before it changes the scene.
 */
#include "menus/daily_puzzle_controller.h"

#include "engine/log.h"
#include "game/worker_jobs.h"
#include "menus/menu_texts.h"
#include "menus/scene_change.h"
#include "presentation/sound_controller.h"
#include "progress/daily_record.h"
#include "progress/player_texts.h"

namespace menus {

void DailyPuzzleController::Awake() {
  if (!session) session = &game::PlaySession::Of(world());
  session->daily.reset();
  StartMaking(session->Today());
}

void DailyPuzzleController::OnDestroy() { job_.Cancel(); }

void DailyPuzzleController::StartMaking(board::DayNumber day) {
  day_ = day;
  failed_ = false;
  // Dropped before Refresh, so the button is disabled until the new day's puzzle arrives.
  puzzle_.reset();
  job_.Start<game::DailyPuzzleJob>(day);
  Refresh();
}

void DailyPuzzleController::Update() {
  // Past midnight the button offers the new day's puzzle.
  if (const board::DayNumber today = session->Today(); today != day_) StartMaking(today);
  // The outer optional tells whether the job has delivered, the inner one whether it made a
  // puzzle.
  if (std::optional<std::optional<board::DailyPuzzle>> made = job_.Take()) {
    if (*made) {
      puzzle_ = std::make_shared<const board::DailyPuzzle>(std::move(**made));
    } else {
      failed_ = true;
      engine::Log::Warn("no puzzle of the day could be made for day " + std::to_string(day_));
    }
    Refresh();
  }
}

void DailyPuzzleController::Refresh() {
  SetText(dayBadge, std::to_string(board::DateOfDay(day_).day));
  if (button) button->interactable = puzzle_ != nullptr;
  if (!puzzle_) {
    SetText(status, Localized(failed_ ? "daily_unavailable" : "daily_preparing"));
    return;
  }
  const progress::DailyRecord record = progress::LoadDailyRecord();
  // A day already solved changes only the status text; the button stays pressable for another
  // game.
  if (progress::SolvedOn(record, day_)) {
    SetText(status, Localized("daily_solved_today"));
    return;
  }
  const std::string solved = std::to_string(record.daysSolved);
  const std::string run = std::to_string(progress::RunOn(record, day_));
  SetText(status, progress::FillPlaceholders(Localized("daily_record"), {solved, run}));
}

void DailyPuzzleController::PushDaily() {
  if (!puzzle_) return;
  presentation::SoundController::PlaySE(presentation::SEtype::Select);
  // The session shares ownership, so the puzzle outlives this controller when the scene changes. A
  // received puzzle is cleared so that the session does not hold both.
  session->daily = puzzle_;
  session->received.reset();
  ChangeScene(world(), "Game");
}

}  // namespace menus
