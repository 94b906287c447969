/*
 * Updates the player record for one clear and picks the one dialog to follow. A first clear is
 * tested for level end, then review, then hint; a replay can bring only the lucky dialog.
 */
#include "game/clear_flow.h"

#include "game/clear_counts.h"
#include "progress/stage_numbers.h"

namespace game {

ClearRecord RecordClear(progress::Player& player, int level, int stage) {
  ClearRecord record;
  record.level = level;
  player.clearCount += 1;
  int& star = player.StarAt(level, stage);
  bool ordinary = star >= 0;  // a replay
  if (!ordinary) {
    record.firstClear = true;
    // The star is not set yet, hence the + 1: 9 earlier clears give 10.
    record.stagesOfLevel = ClearedStagesOfLevel(player, level) + 1;
    star = 1;
    record.allStages = ClearedStagesOfAllLevels(player);
    const bool hintStage = progress::IsHintStage(stage + 1);
    const bool reviewStage = progress::IsReviewStage(stage + 1);
    if (record.stagesOfLevel >= progress::kStagesPerLevel) {
      record.levelCompleted = true;
      record.hintDeferred = hintStage;
      record.dialog = ClearDialogKind::Announcement;
    } else if (!reviewStage || player.isReview) {
      ordinary = !hintStage;
      if (hintStage) {
        player.hints += 1;
        record.dialog = ClearDialogKind::HintReward;
      }
    } else {
      record.hintDeferred = hintStage;
      record.dialog = ClearDialogKind::Review;
    }
  }
  // A 16th clear that is not ordinary keeps the count, so the 17th can still be lucky.
  if (ordinary && player.clearCount >= kLuckyClears) {
    player.clearCount = 0;
    record.dialog = ClearDialogKind::Lucky;
  }
  return record;
}

}  // namespace game
