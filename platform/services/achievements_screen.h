#pragma once

#include <string>

#include "platform/services/game_services_catalog.h"
#include "platform/services/game_services_state.h"
#include "platform/services/screen_texts.h"

namespace services {

// Open the achievements screen "AchievementsScreen": one row per achievement
// with a mark, its name and its state ("Unlocked", "Locked" or "12 / 50"),
// in the player's language.
void ShowAchievementsScreen(const GameServicesCatalog& catalog, const GameServicesState& state,
                            const ScreenTexts& texts);

// Return the state text of one achievement's row.
std::string AchievementStateText(const AchievementDefinition& achievement, const GameServicesState& state,
                                 const ScreenTexts& texts);

}  // namespace services
