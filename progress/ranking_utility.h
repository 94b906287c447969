#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progress/game_services.h"

namespace progress {

// The game's id table for the game services: one constant per key, named
// as the key, whose value is the platform id given by the app configuration.
class GPGSIds {
 public:
  static const std::string& leaderboard_clear_stages() { return Get("leaderboard_clear_stages"); }
  // The leaderboard's id on the other platform.
  static const std::string& IOS_LEADERBOARD_ID();
  static const std::string& achievement_clear_all_stages() { return Get("achievement_clear_all_stages"); }

  static const std::string& achievement_clear_lv1_first_stage() { return Get("achievement_clear_lv1_first_stage"); }
  static const std::string& achievement_clear_lv2_first_stage() { return Get("achievement_clear_lv2_first_stage"); }
  static const std::string& achievement_clear_lv3_first_stage() { return Get("achievement_clear_lv3_first_stage"); }
  static const std::string& achievement_clear_lv4_first_stage() { return Get("achievement_clear_lv4_first_stage"); }
  static const std::string& achievement_clear_lv5_first_stage() { return Get("achievement_clear_lv5_first_stage"); }
  static const std::string& achievement_clear_lv6_first_stage() { return Get("achievement_clear_lv6_first_stage"); }
  static const std::string& achievement_clear_lv7_first_stage() { return Get("achievement_clear_lv7_first_stage"); }
  static const std::string& achievement_clear_lv8_first_stage() { return Get("achievement_clear_lv8_first_stage"); }
  static const std::string& achievement_clear_lv9_first_stage() { return Get("achievement_clear_lv9_first_stage"); }
  static const std::string& achievement_clear_lv10_first_stage() { return Get("achievement_clear_lv10_first_stage"); }

  static const std::string& achievement_clear_all_lv1_stages() { return Get("achievement_clear_all_lv1_stages"); }
  static const std::string& achievement_clear_all_lv2_stages() { return Get("achievement_clear_all_lv2_stages"); }
  static const std::string& achievement_clear_all_lv3_stages() { return Get("achievement_clear_all_lv3_stages"); }
  static const std::string& achievement_clear_all_lv4_stages() { return Get("achievement_clear_all_lv4_stages"); }
  static const std::string& achievement_clear_all_lv5_stages() { return Get("achievement_clear_all_lv5_stages"); }
  static const std::string& achievement_clear_all_lv6_stages() { return Get("achievement_clear_all_lv6_stages"); }
  static const std::string& achievement_clear_all_lv7_stages() { return Get("achievement_clear_all_lv7_stages"); }
  static const std::string& achievement_clear_all_lv8_stages() { return Get("achievement_clear_all_lv8_stages"); }
  static const std::string& achievement_clear_all_lv9_stages() { return Get("achievement_clear_all_lv9_stages"); }
  static const std::string& achievement_clear_all_lv10_stages() { return Get("achievement_clear_all_lv10_stages"); }

  // Return the name of every constant of the table.
  static const std::vector<std::string>& Names();
  // Return the value of the constant named key; throws std::out_of_range
  // when the table has no such constant or the configuration no id for it.
  static const std::string& Get(std::string_view key);
};

// The game's link to the platform's game services. Outcomes only reach the
// log (or the given callback); the game never waits for them.
class RankingUtility {
 public:
  using Callback = std::function<void(bool)>;

  // Sign the local player in unless signed in already; by default the
  // outcome is logged as "認証成功" or "認証失敗".
  static void Auth(Callback callBack = {});
  // Submit score to the leaderboard of cleared stages; by default logs
  // "スコア送信成功" or "スコア送信失敗".
  static void ReportScore(std::int64_t score, Callback callBack = {});
  // Report a first clear: level 1..6, the level's cleared stages after it,
  // the cleared stages of all levels after it.
  static void ReportProgress(int level, int stageCount, int totalCount, Callback callBack = {});
  // Unlock the achievement of key when percent is 0, else add one step; by
  // default logs "s succeeded " or "send failed " followed by its id. Throws
  // std::out_of_range for a key the id table lacks.
  static void ReportProgress(const std::string& achievementKey, int percent, Callback callBack = {});
  // Open the services' leaderboard screen.
  static void ShowLeaderboardUI();
  // Open the services' achievement screen.
  static void ShowAchievementsUI();

  // Makes the platform's game services on first use; start-up chooses it.
  using PlatformFactory = std::function<std::shared_ptr<GameServices>()>;

  // Return the game services, making them with the chosen factory when none
  // are active (with no factory: services that refuse every request).
  static GameServices& Platform();
  // Use platform as the game services; nullptr deactivates them.
  static void UsePlatform(std::shared_ptr<GameServices> platform);
  // Make the game services with make on first use (start-up's choice of the
  // platform's services); deactivates the active ones.
  static void UsePlatformFactory(PlatformFactory make);

 private:
  static std::shared_ptr<GameServices>& Active();
  static PlatformFactory& Factory();
};

}  // namespace progress
