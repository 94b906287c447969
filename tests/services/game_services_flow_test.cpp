// The game's reports through RankingUtility reaching our local game services
// made from the shipped configuration.
#include <gtest/gtest.h>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "platform/services/local_game_services.h"
#include "platform/services/local_services.h"
#include "progress/ranking_utility.h"
#include "progress/review_api_controller.h"
#include "tests/support/temp_folder.h"

namespace progress {
namespace {

class GameServicesFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Resources::SetRoots({build_settings::kSourceResources});
    Quorvel::AppConfig::Discard();
    services::UseLocalServices();
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    RankingUtility::UsePlatformFactory(nullptr);
    ReviewAPIController::UseStorePage(nullptr);
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
  }

  services::GameServicesState StoredState() {
    return services::ParseStateFile(ReadWholeFile(services::LocalGameServices::DefaultFilePath()));
  }

  TempFolder data{"game_services_flow"};
  engine::HeadlessDriver driver;
};

TEST_F(GameServicesFlow, AFirstClearInLevel3UnlocksItsFirstStageAndTakesOneStep) {
  RankingUtility::Auth();
  engine::Log::StartCapture();
  RankingUtility::ReportProgress(3, 1, 1);
  RankingUtility::ReportScore(1);
  driver.Step();

  const services::GameServicesState state = StoredState();
  EXPECT_EQ(state.achievements.at(GPGSIds::achievement_clear_lv3_first_stage()),
            (services::AchievementProgress{true, 0}));
  EXPECT_EQ(state.achievements.at(GPGSIds::achievement_clear_all_lv3_stages()),
            (services::AchievementProgress{false, 1}));
  EXPECT_EQ(state.bestScores.at(GPGSIds::leaderboard_clear_stages()), 1);
  EXPECT_TRUE(engine::Log::WasLogged("s succeeded " + GPGSIds::achievement_clear_lv3_first_stage()));
  EXPECT_TRUE(engine::Log::WasLogged("スコア送信成功"));
}

TEST_F(GameServicesFlow, TheLastOfAllStagesUnlocksTheWholeGameAndTheFiftiethStepCompletesTheLevel) {
  RankingUtility::Auth();
  for (int stage = 1; stage <= 50; ++stage) RankingUtility::ReportProgress(6, stage, 250 + stage);
  RankingUtility::ReportScore(300);
  driver.Step();

  const services::GameServicesState state = StoredState();
  EXPECT_EQ(state.achievements.at(GPGSIds::achievement_clear_all_lv6_stages()),
            (services::AchievementProgress{true, 50}));
  EXPECT_TRUE(state.achievements.at(GPGSIds::achievement_clear_all_stages()).unlocked);
  EXPECT_EQ(state.bestScores.at(GPGSIds::leaderboard_clear_stages()), 300);
}

TEST_F(GameServicesFlow, ReportsBeforeSignInAreLoggedAsFailures) {
  engine::Log::StartCapture();
  RankingUtility::ReportScore(4);
  driver.Step();
  EXPECT_TRUE(engine::Log::WasLogged("スコア送信失敗"));
}

}  // namespace
}  // namespace progress
