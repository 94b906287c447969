#pragma once

#include "progress/player.h"

namespace game {

// Return how many stages of the level (index 0 to 5) the player has cleared.
int ClearedStagesOfLevel(const progress::Player& player, int level);
// Return how many stages the player has cleared over the six levels.
int ClearedStagesOfAllLevels(const progress::Player& player);

}  // namespace game
