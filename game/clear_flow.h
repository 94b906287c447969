#pragma once

#include "progress/player.h"

namespace game {

// The dialog a clear ends in, chosen when the clear is recorded.
enum class ClearDialogKind {
  Plain,         // the clear dialog alone
  HintReward,    // the hint of a hint stage, announced over the clear dialog
  Review,        // a review stage's request, over the clear dialog
  Announcement,  // the level is complete (information or review dialog)
  Lucky,         // the clear that reaches the lucky count
  Daily,         // the puzzle of the day: the days solved and the run
};

// What one clear changed in the player record and what is left to show of it.
struct ClearRecord {
  ClearDialogKind dialog = ClearDialogKind::Plain;
  bool firstClear = false;
  bool levelCompleted = false;
  bool hintDeferred = false;  // the hint stage's hint waits behind the dialog shown
  int level = 0;              // 0-based
  int stagesOfLevel = 0;      // cleared stages of the level, this one included (first clears)
  int allStages = 0;          // cleared stages over every level (first clears)
};

// The lucky dialog comes with the ordinary clear that reaches this many clears.
inline constexpr int kLuckyClears = 16;

// Record the clear of stage `stage` of level `level` (both 0-based) in the player record: the
// clear counter, the star of a first clear, the hint a hint stage gives at once, the lucky
// counter starting again; and choose the dialog. Saves nothing and reports nothing: the caller
// saves once, the moment the goal test passed, before anything of the clear is shown.
ClearRecord RecordClear(progress::Player& player, int level, int stage);

}  // namespace game
