/*
 * Turns sign-in, scores and stage clears into requests to one shared GameServices object. Each
 * request goes through Platform(), which makes that object on first need, and OrLog supplies a
 * logging callback when the caller gave none. Achievement keys are built from the level number and
 * translated by GPGSIds::Get into the ids of the app configuration, so the configuration must be
 * loaded before a score or achievement is reported.
 */
#include "progress/ranking_utility.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "framework/config/app_config.h"
#include "progress/no_game_services.h"

namespace progress {
namespace {

// Gives 22 names: the two fixed ones and two for each level from 1 to 10. ReportProgress builds
// the same spellings, so both must change together.
std::vector<std::string> MakeNames() {
  std::vector<std::string> names = {"leaderboard_clear_stages", "achievement_clear_all_stages"};
  for (int level = 1; level <= 10; ++level) {
    names.push_back("achievement_clear_lv" + std::to_string(level) + "_first_stage");
    names.push_back("achievement_clear_all_lv" + std::to_string(level) + "_stages");
  }
  return names;
}

// A caller's own callback replaces the logging; it is not added to it.
RankingUtility::Callback OrLog(RankingUtility::Callback callBack, std::string success, std::string failure) {
  if (callBack) return callBack;
  return [success = std::move(success), failure = std::move(failure)](bool ok) {
    engine::Log::Info(ok ? success : failure);
  };
}

}  // namespace

const std::vector<std::string>& GPGSIds::Names() {
  static const std::vector<std::string> names = MakeNames();
  return names;
}

const std::string& GPGSIds::Get(std::string_view key) {
  const auto& names = Names();
  // The table is checked before the configuration, so a misspelt key and an id left out of the
  // configuration give different messages.
  if (std::find(names.begin(), names.end(), key) == names.end())
    throw std::out_of_range("GPGSIds has no constant " + std::string(key));
  const auto& ids = Quorvel::AppConfig::Require().GameServices.Ids;
  const auto found = ids.find(std::string(key));
  if (found == ids.end()) throw std::out_of_range("the app configuration gives no id for " + std::string(key));
  return found->second;
}

const std::string& GPGSIds::IOS_LEADERBOARD_ID() { return Quorvel::AppConfig::Require().GameServices.IOSLeaderboardId; }

void RankingUtility::Auth(Callback callBack) {
  // Asking Active() first avoids making the services just to look. When the player is signed in
  // already, callBack is not called.
  if (Active() && Active()->IsAuthenticated()) return;
  Platform().Authenticate(OrLog(std::move(callBack), "認証成功", "認証失敗"));
}

void RankingUtility::ReportScore(std::int64_t score, Callback callBack) {
  Platform().ReportScore(GPGSIds::leaderboard_clear_stages(), score,
                         OrLog(std::move(callBack), "スコア送信成功", "スコア送信失敗"));
}

// With level 2, stageCount 1 and totalCount 7, this unlocks achievement_clear_lv2_first_stage and
// adds a step to achievement_clear_all_lv2_stages. callBack goes with each request, so it can run
// more than once.
void RankingUtility::ReportProgress(int level, int stageCount, int totalCount, Callback callBack) {
  const std::string number = std::to_string(level);
  if (stageCount == 1) ReportProgress("achievement_clear_lv" + number + "_first_stage", 0, callBack);
  ReportProgress("achievement_clear_all_lv" + number + "_stages", 1, callBack);
  if (totalCount == 300) ReportProgress("achievement_clear_all_stages", 0, callBack);
}

void RankingUtility::ReportProgress(const std::string& achievementKey, int percent, Callback callBack) {
  const std::string& id = GPGSIds::Get(achievementKey);
  Callback done = OrLog(std::move(callBack), "s succeeded " + id, "send failed " + id);
  // percent only picks the kind of request: 0 reports the full 100.0, and any other value adds one
  // step whatever its size.
  if (percent == 0)
    Platform().ReportProgress(id, 100.0, std::move(done));
  else
    Platform().IncrementAchievement(id, 1, std::move(done));
}

void RankingUtility::ShowLeaderboardUI() { Platform().ShowLeaderboardUI(); }

void RankingUtility::ShowAchievementsUI() { Platform().ShowAchievementsUI(); }

GameServices& RankingUtility::Platform() {
  if (!Active()) Active() = Factory() ? Factory()() : std::make_shared<NoGameServices>();
  return *Active();
}

// After nullptr, the next Platform() call makes the services again.
void RankingUtility::UsePlatform(std::shared_ptr<GameServices> platform) { Active() = std::move(platform); }

void RankingUtility::UsePlatformFactory(PlatformFactory make) {
  Factory() = std::move(make);
  Active() = nullptr;
}

std::shared_ptr<GameServices>& RankingUtility::Active() {
  static std::shared_ptr<GameServices> active;
  return active;
}

RankingUtility::PlatformFactory& RankingUtility::Factory() {
  static PlatformFactory factory;
  return factory;
}

}  // namespace progress
