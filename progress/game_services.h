#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace progress {

// (success) of a game-services request; an empty callback is "no callback".
using ResultCallback = std::function<void(bool)>;

// The platform's game services as the game uses them: sign-in, one score per
// leaderboard, achievements, and the services' own screens. Requests return
// at once; their results arrive later on the main thread.
class GameServices {
 public:
  virtual ~GameServices() = default;

  // Return true while the local player is signed in.
  virtual bool IsAuthenticated() const = 0;
  // Sign the local player in.
  virtual void Authenticate(ResultCallback done) = 0;
  // Submit score to the leaderboard of leaderboardId.
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback done) = 0;
  // Report progress in percent of an achievement; 100 unlocks it.
  virtual void ReportProgress(const std::string& achievementId, double progress, ResultCallback done) = 0;
  // Add steps to an incremental achievement.
  virtual void IncrementAchievement(const std::string& achievementId, int steps, ResultCallback done) = 0;
  // Open the services' leaderboard screen.
  virtual void ShowLeaderboardUI() = 0;
  // Open the services' achievement screen.
  virtual void ShowAchievementsUI() = 0;
};

}  // namespace progress
