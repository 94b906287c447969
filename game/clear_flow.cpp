#include "game/clear_flow.h"

#include <algorithm>
#include <array>

#include "game/clear_counts.h"
#include "menus/stage_controller.h"

namespace game {
namespace {

template <std::size_t N>
bool Contains(const std::array<int, N>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ClearRecord RecordClear(progress::Player& player, int level, int stage) {
  ClearRecord record;
  record.level = level;
  player.clearCount += 1;
  int& star = player.stars.at(static_cast<std::size_t>(level * 100 + stage));
  bool ordinary = star >= 0;  // a replay
  if (!ordinary) {
    record.firstClear = true;
    record.stagesOfLevel = ClearedStagesOfLevel(player, level) + 1;
    star = 1;
    record.allStages = ClearedStagesOfAllLevels(player);
    const bool hintStage = Contains(menus::StageController::hintStages, stage + 1);
    const bool reviewStage = Contains(menus::StageController::reviewStages, stage + 1);
    if (record.stagesOfLevel >= kStagesPerLevel) {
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
  if (ordinary && player.clearCount >= kLuckyClears) {
    player.clearCount = 0;
    record.dialog = ClearDialogKind::Lucky;
  }
  return record;
}

}  // namespace game
