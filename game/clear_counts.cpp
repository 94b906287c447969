/*
 * Counts cleared stages afresh from the player's stars on each call, keeping no total.
 */
#include "game/clear_counts.h"

namespace game {

int ClearedStagesOfLevel(const progress::Player& player, int level) {
  int cleared = 0;
  // A star of 0 or below is no clear.
  for (int stage = 0; stage < progress::kStagesPerLevel; ++stage)
    if (player.StarAt(level, stage) > 0) ++cleared;
  return cleared;
}

int ClearedStagesOfAllLevels(const progress::Player& player) {
  int cleared = 0;
  for (int level = 0; level < progress::kLevels; ++level)
    cleared += ClearedStagesOfLevel(player, level);
  return cleared;
}

}  // namespace game
