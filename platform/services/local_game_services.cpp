/*
 * Keeps the player's best scores and achievements in memory and in one file, for the ids the
 * catalog defines. A report is checked first, then made on a copy of state_, and Commit writes
 * that copy before it becomes the new state_. Refused or not, the result goes through Deliver,
 * which queues the callback for a later frame instead of calling it inside the request. Reports
 * are refused until Authenticate has been called.
 */
#include "platform/services/local_game_services.h"

#include <algorithm>
#include <filesystem>

#include "engine/application.h"
#include "engine/data_folder_lock.h"
#include "engine/durable_file.h"
#include "engine/log.h"
#include "platform/services/achievements_screen.h"
#include "platform/services/leaderboard_screen.h"
#include "platform/services/main_thread_callbacks.h"

namespace services {

LocalGameServices::LocalGameServices(GameServicesCatalog catalog, std::string filePath)
    : catalog_(std::move(catalog)), filePath_(std::move(filePath)) {
  // Writes cut short by a kill leave their temporaries.
  engine::DataFolderLock::RemoveLeftoversOf(filePath_);
  state_ = ReadStateFileOrSetAside(filePath_);
}

std::string LocalGameServices::DefaultFilePath() {
  return (std::filesystem::path(engine::Application::PersistentDataPath()) /
          (engine::Application::CompanyName() + "." + engine::Application::ProductName() + ".gameservices.json"))
      .string();
}

// signedIn_ is set at once, so a report made right after this call is accepted even before done
// has run. It is not stored in the file: a new object starts signed out.
void LocalGameServices::Authenticate(ResultCallback done) {
  signedIn_ = true;
  engine::Log::Info("game services: the local player is signed in");
  Deliver(std::move(done), true);
}

// A score that does not beat the best still succeeds: with a best of 42, reporting 30 leaves the
// copy equal to state_ and Commit writes nothing, while 50 is written. A first score is stored
// whatever its value, even 0.
void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback done) {
  if (!signedIn_) return Refuse("not signed in", std::move(done));
  if (!FindLeaderboard(leaderboardId)) return Refuse("no leaderboard " + leaderboardId, std::move(done));
  GameServicesState next = state_;
  const auto best = next.bestScores.find(leaderboardId);
  if (best == next.bestScores.end() || best->second < score) next.bestScores[leaderboardId] = score;
  Deliver(std::move(done), Commit(next));
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress, ResultCallback done) {
  if (!signedIn_) return Refuse("not signed in", std::move(done));
  const AchievementDefinition* achievement = FindAchievement(achievementId);
  if (!achievement) return Refuse("no achievement " + achievementId, std::move(done));
  if (progress < 100.0) return Deliver(std::move(done), true);
  GameServicesState next = state_;
  AchievementProgress& entry = next.achievements[achievementId];
  entry.unlocked = true;
  // A stored 4 of 10 steps becomes 10; with totalSteps 0 the steps stay as they are.
  entry.steps = std::max(entry.steps, achievement->totalSteps);
  Deliver(std::move(done), Commit(next));
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps, ResultCallback done) {
  if (!signedIn_) return Refuse("not signed in", std::move(done));
  const AchievementDefinition* achievement = FindAchievement(achievementId);
  if (!achievement) return Refuse("no achievement " + achievementId, std::move(done));
  if (achievement->totalSteps <= 0) return Refuse(achievementId + " is not incremental", std::move(done));
  if (steps <= 0) return Refuse("steps must be positive", std::move(done));
  GameServicesState next = state_;
  AchievementProgress& entry = next.achievements[achievementId];
  // Added as long long so that a huge steps cannot overflow int: with 8 stored of 10, adding 5
  // gives 13, capped to 10, which unlocks.
  entry.steps = static_cast<int>(std::min<long long>(achievement->totalSteps, static_cast<long long>(entry.steps) + steps));
  entry.unlocked = entry.unlocked || entry.steps >= achievement->totalSteps;
  Deliver(std::move(done), Commit(next));
}

void LocalGameServices::ShowLeaderboardUI() { ShowLeaderboardScreen(catalog_, state_, texts_); }

void LocalGameServices::ShowAchievementsUI() { ShowAchievementsScreen(catalog_, state_, texts_); }

// The pointer leads into catalog_, so it must not outlive this object; an unknown id gives
// nullptr.
const LeaderboardDefinition* LocalGameServices::FindLeaderboard(const std::string& id) const {
  const auto found = std::find_if(catalog_.leaderboards.begin(), catalog_.leaderboards.end(),
                                  [&](const auto& board) { return board.id == id; });
  return found == catalog_.leaderboards.end() ? nullptr : &*found;
}

const AchievementDefinition* LocalGameServices::FindAchievement(const std::string& id) const {
  const auto found = std::find_if(catalog_.achievements.begin(), catalog_.achievements.end(),
                                  [&](const auto& achievement) { return achievement.id == id; });
  return found == catalog_.achievements.end() ? nullptr : &*found;
}

// The file comes first: if the write throws, state_ is left as it was and the request fails. An
// unchanged state skips the write and counts as success.
bool LocalGameServices::Commit(const GameServicesState& next) {
  if (next == state_) return true;
  try {
    engine::WriteFileDurably(filePath_, StateFileText(next));
  } catch (const engine::FileWriteError& error) {
    engine::Log::Error(std::string("game services: ") + error.what());
    return false;
  }
  state_ = next;
  return true;
}

void LocalGameServices::Refuse(const std::string& reason, ResultCallback done) {
  engine::Log::Warn("game services: " + reason);
  Deliver(std::move(done), false);
}

// An empty callback is dropped here. The action holds done and success by value and no pointer to
// this object, so it does not need the services to be alive when it runs.
void LocalGameServices::Deliver(ResultCallback done, bool success) {
  if (done) MainThreadCallbacks::Post([done = std::move(done), success] { done(success); });
}

}  // namespace services
