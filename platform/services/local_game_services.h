#pragma once

#include <string>

#include "platform/services/game_services.h"
#include "platform/services/game_services_catalog.h"
#include "platform/services/game_services_state.h"
#include "platform/services/screen_texts.h"

namespace services {

// Our own game services: sign-in always succeeds, and the best scores and
// achievements of the catalog are kept in a file of their own, rewritten
// whole and crash-safe after every change. A request the services cannot
// take (not signed in, an unknown id, a failed write) fails and changes
// nothing. Results arrive on the next frame.
class LocalGameServices : public GameServices {
 public:
  // Services for catalog, kept in filePath (read now; a missing file is a
  // fresh start, an unreadable one is set aside as filePath + ".bad").
  LocalGameServices(GameServicesCatalog catalog, std::string filePath);

  // Return the file the services keep: company + "." + product +
  // ".gameservices.json" in the data directory.
  static std::string DefaultFilePath();

  bool IsAuthenticated() const override { return signedIn_; }
  void Authenticate(ResultCallback done) override;
  // Keeps the best score reported.
  void ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback done) override;
  // 100 or more unlocks (an incremental one at its full steps); less changes nothing.
  void ReportProgress(const std::string& achievementId, double progress, ResultCallback done) override;
  // Steps stop at the achievement's total, which unlocks it; only incremental ones take steps.
  void IncrementAchievement(const std::string& achievementId, int steps, ResultCallback done) override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;
  // Where the screens find their texts by key (nullptr: the key itself).
  void SetTextLookup(ScreenTexts::Lookup lookup) { texts_ = ScreenTexts(std::move(lookup)); }

  const GameServicesCatalog& catalog() const { return catalog_; }
  const GameServicesState& state() const { return state_; }
  const std::string& filePath() const { return filePath_; }

 private:
  const LeaderboardDefinition* FindLeaderboard(const std::string& id) const;
  const AchievementDefinition* FindAchievement(const std::string& id) const;
  // Write next and adopt it; false (and logged) when the write failed.
  bool Commit(const GameServicesState& next);
  // Log why a request failed and report the failure.
  static void Refuse(const std::string& reason, ResultCallback done);
  static void Deliver(ResultCallback done, bool success);

  GameServicesCatalog catalog_;
  std::string filePath_;
  GameServicesState state_;
  bool signedIn_ = false;
  ScreenTexts texts_;
};

}  // namespace services
