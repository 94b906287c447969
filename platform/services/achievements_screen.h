#pragma once

#include <string>

#include "platform/services/game_services_catalog.h"
#include "platform/services/game_services_state.h"

namespace services {

// Open the achievements screen "AchievementsScreen": one row per achievement
// with a mark, its name and its state ("Unlocked", "Locked" or "12 / 50").
void ShowAchievementsScreen(const GameServicesCatalog& catalog, const GameServicesState& state);

// Return the state text of one achievement's row.
std::string AchievementStateText(const AchievementDefinition& achievement, const GameServicesState& state);

}  // namespace services
