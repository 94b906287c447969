#pragma once

#include "platform/services/game_services_catalog.h"
#include "platform/services/game_services_state.h"
#include "platform/services/screen_texts.h"

namespace services {

// Open the leaderboard screen "LeaderboardScreen": per leaderboard its name
// and the player's best score out of its maximum ("42 / 300"), in the
// player's language.
void ShowLeaderboardScreen(const GameServicesCatalog& catalog, const GameServicesState& state,
                           const ScreenTexts& texts);

// Return the score line of a leaderboard: "score / max", or that there is no score yet.
std::string ScoreLine(const LeaderboardDefinition& leaderboard, const GameServicesState& state,
                      const ScreenTexts& texts);

}  // namespace services
