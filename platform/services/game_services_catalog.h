#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services {

struct LeaderboardDefinition {
  std::string id;
  std::string name;
  std::int64_t maxScore = 0;  // shown as "score / maxScore"
  std::string japaneseName;   // on a Japanese screen (empty: name)
};

struct AchievementDefinition {
  std::string id;
  std::string name;
  int totalSteps = 0;         // 0: unlocked in one go; more: incremental
  std::string japaneseName;   // on a Japanese screen (empty: name)
};

// What the services' console defines for the game.
struct GameServicesCatalog {
  std::vector<LeaderboardDefinition> leaderboards;
  std::vector<AchievementDefinition> achievements;
};

}  // namespace services
