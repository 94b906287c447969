#pragma once

#include <memory>
#include <optional>

#include "board/core/daily_puzzle.h"
#include "engine/background_job.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/play_session.h"

namespace menus {

// The home screen's puzzle of the day: made from today's date on a worker thread (so the home
// screen never waits for it), offered once the solver has proven it, and played on the game
// screen. Its button tells the days solved and the current run from the save file.
class DailyPuzzleController : public engine::Component {
 public:
  // Scene references.
  engine::Button* button = nullptr;
  engine::Text* status = nullptr;
  engine::Text* dayBadge = nullptr;
  // Where the chosen puzzle goes for the game screen, and the day it is.
  game::PlaySession* session = nullptr;

  // Leave the puzzle of the day (the home screen is back) and start making today's.
  void Awake() override;
  // Take the made puzzle when it is ready; start again when the date changes.
  void Update() override;
  void OnDestroy() override;

  // Play today's puzzle on the game screen.
  void PushDaily();

  // Return today's puzzle once it is made and proven.
  const std::shared_ptr<const board::DailyPuzzle>& puzzle() const { return puzzle_; }
  // Return true while today's puzzle is being made.
  bool preparing() const { return job_.Running(); }

 private:
  void StartMaking(board::DayNumber day);
  void Refresh();

  engine::BackgroundJob<std::optional<board::DailyPuzzle>> job_;
  board::DayNumber day_ = 0;
  bool failed_ = false;
  std::shared_ptr<const board::DailyPuzzle> puzzle_;
};

}  // namespace menus
