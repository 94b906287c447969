/*
 * Counts cleared stages from the player's stars, stored at level * 100 + stage (level 2, stage 7
 * is entry 207); any value above zero counts as cleared.
 */
#include "game/clear_counts.h"

namespace game {

int ClearedStagesOfLevel(const progress::Player& player, int level) {
  int cleared = 0;
  for (int stage = 0; stage < kStagesPerLevel; ++stage)
    if (player.stars.at(static_cast<std::size_t>(level * 100 + stage)) > 0) ++cleared;
  return cleared;
}

int ClearedStagesOfAllLevels(const progress::Player& player) {
  int cleared = 0;
  for (int level = 0; level < static_cast<int>(progress::Player::kLevelCount); ++level)
    cleared += ClearedStagesOfLevel(player, level);
  return cleared;
}

}  // namespace game
