#pragma once

#include "platform/services/game_services_catalog.h"
#include "platform/services/game_services_state.h"

namespace services {

// Open the leaderboard screen "LeaderboardScreen": per leaderboard its name
// and the player's best score out of its maximum ("42 / 300").
void ShowLeaderboardScreen(const GameServicesCatalog& catalog, const GameServicesState& state);

// Return the score line of a leaderboard: "score / max", or "No score yet".
std::string ScoreLine(const LeaderboardDefinition& leaderboard, const GameServicesState& state);

}  // namespace services
