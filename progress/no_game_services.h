#pragma once

#include "progress/game_services.h"

namespace progress {

// What the game has while start-up has chosen no game services: every
// request fails at once (and says why in the log), no screen opens.
class NoGameServices : public GameServices {
 public:
  bool IsAuthenticated() const override { return false; }
  void Authenticate(ResultCallback done) override { Refuse(std::move(done)); }
  void ReportScore(const std::string&, std::int64_t, ResultCallback done) override { Refuse(std::move(done)); }
  void ReportProgress(const std::string&, double, ResultCallback done) override { Refuse(std::move(done)); }
  void IncrementAchievement(const std::string&, int, ResultCallback done) override { Refuse(std::move(done)); }
  void ShowLeaderboardUI() override { Refuse({}); }
  void ShowAchievementsUI() override { Refuse({}); }

 private:
  static void Refuse(ResultCallback done);
};

}  // namespace progress
