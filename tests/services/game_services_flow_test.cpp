// The game's reports through RankingUtility reaching our local game services
// made from the shipped configuration.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "platform/services/local_game_services.h"
#include "platform/services/local_services.h"
#include "progress/localization_manager.h"
#include "progress/ranking_utility.h"
#include "progress/review_api_controller.h"
#include "tests/support/temp_folder.h"

namespace progress {
namespace {

// Each test points the persistent data path at its own temporary folder, chooses the local
// services, and judges the result by the state file on disk and the captured log, not by the
// service object.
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
    // The factory, the store page and the log settings are static and outlive the fixture. With a
    // null factory the next test has no services until its own set-up chooses them.
    RankingUtility::UsePlatformFactory(nullptr);
    ReviewAPIController::UseStorePage(nullptr);
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
  }

  // Parsing the file again proves that a report was written out, not just held in memory.
  services::GameServicesState StoredState() {
    return services::ParseStateFile(ReadWholeFile(services::LocalGameServices::DefaultFilePath()));
  }

  TempFolder data{"game_services_flow"};
  engine::HeadlessDriver driver;
};

// One clear touches two achievements in different ways. The one for the first stage unlocks in one
// go and keeps 0 steps, while the one for the whole level gains 1 step and stays locked.
TEST_F(GameServicesFlow, AFirstClearInLevel3UnlocksItsFirstStageAndTakesOneStep) {
  RankingUtility::Auth();
  engine::Log::StartCapture();
  RankingUtility::ReportProgress(3, 1, 1);
  RankingUtility::ReportScore(1);
  // The local services deliver outcomes on the next frame, so the success lines checked below need
  // this step.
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
  // Each call adds one step to the level's achievement, so 50 calls give {true, 50}. The last
  // argument runs from 251 to 300, and the final call is the one that reaches the full 300 stages.
  for (int stage = 1; stage <= 50; ++stage) RankingUtility::ReportProgress(6, stage, 250 + stage);
  RankingUtility::ReportScore(300);
  driver.Step();

  const services::GameServicesState state = StoredState();
  EXPECT_EQ(state.achievements.at(GPGSIds::achievement_clear_all_lv6_stages()),
            (services::AchievementProgress{true, 50}));
  EXPECT_TRUE(state.achievements.at(GPGSIds::achievement_clear_all_stages()).unlocked);
  EXPECT_EQ(state.bestScores.at(GPGSIds::leaderboard_clear_stages()), 300);
}

// Auth is left out on purpose: the report is refused, and its failure still reaches the log one
// frame later, as a success would.
TEST_F(GameServicesFlow, ReportsBeforeSignInAreLoggedAsFailures) {
  engine::Log::StartCapture();
  RankingUtility::ReportScore(4);
  driver.Step();
  EXPECT_TRUE(engine::Log::WasLogged("スコア送信失敗"));
}

// What the player reads on both screens after a first clear of level 1.
struct ScreenLanguageCase {
  const char* name;
  engine::SystemLanguage language;
  // Only the objects named in a map are compared, so a case may leave out texts that do not matter
  // to it.
  std::map<std::string, std::string> leaderboardBefore;  // object -> text, before any score
  std::map<std::string, std::string> leaderboard;
  std::map<std::string, std::string> achievements;
};

class GameServicesScreenLanguage : public GameServicesFlow,
                                   public ::testing::WithParamInterface<ScreenLanguageCase> {
 protected:
  // The order matters: the language is set before the text table is created at the end, and the
  // wider resource roots come after the base set-up, which would otherwise replace them with the
  // source root alone.
  void SetUp() override {
    engine::Application::SetLanguageOverride(GetParam().language);
    GameServicesFlow::SetUp();
    engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
    // The scene's text table, as every scene of the game has one.
    driver.world().CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  }
  void TearDown() override {
    GameServicesFlow::TearDown();
    // The override is static too, and left in place it would change the language of later tests.
    engine::Application::SetLanguageOverride(std::nullopt);
  }

  void ExpectTexts(const std::map<std::string, std::string>& expected) {
    for (const auto& [object, text] : expected) EXPECT_EQ(driver.TextOf(object), text) << object;
  }
};

// The leaderboard is opened twice, first with nothing stored and then after one clear, so both its
// empty text and its score text are checked. The achievements screen then replaces it.
TEST_P(GameServicesScreenLanguage, BothScreensSpeakThePlayersLanguage) {
  RankingUtility::Auth();
  RankingUtility::ShowLeaderboardUI();
  ExpectTexts(GetParam().leaderboardBefore);

  RankingUtility::ReportProgress(1, 1, 1);
  RankingUtility::ReportScore(1);
  driver.Step();
  RankingUtility::ShowLeaderboardUI();
  // A screen was already open here, so a frame passes before the texts are looked up by object
  // name.
  driver.Step();
  ExpectTexts(GetParam().leaderboard);

  RankingUtility::ShowAchievementsUI();
  driver.Step();
  ExpectTexts(GetParam().achievements);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GameServicesScreenLanguage,
    ::testing::Values(
        ScreenLanguageCase{"Japanese",
                           engine::SystemLanguage::Japanese,
                           {{"Title", "ランキング"},
                            {"Score_0", "まだ記録がありません"},
                            {"CloseButton", "閉じる"}},
                           {{"Title", "ランキング"},
                            {"BoardName_0", "クリアしたステージ数"},
                            {"PlayerLabel_0", "自己ベスト"},
                            {"Score_0", "1 / 300"}},
                           {{"Title", "実績"},
                            {"Summary", "1\u00a0/\u00a013 解除"},
                            {"Name_0", "レベル1: 初クリア"},
                            {"State_0", "解除済み"},
                            {"Name_1", "レベル1: 全50ステージ"},
                            {"State_1", "1 / 50"},
                            {"State_2", "未解除"},
                            {"Name_12", "全300ステージ"},
                            {"CloseButton", "閉じる"}}},
        // Every other language reads English.
        ScreenLanguageCase{"French",
                           engine::SystemLanguage::French,
                           {{"Title", "Leaderboard"}, {"Score_0", "No score yet"}, {"CloseButton", "Close"}},
                           {{"Title", "Leaderboard"},
                            {"BoardName_0", "Cleared stages"},
                            {"PlayerLabel_0", "Your best"},
                            {"Score_0", "1 / 300"}},
                           {{"Title", "Achievements"},
                            {"Summary", "1\u00a0of\u00a013 unlocked"},
                            {"Name_0", "Level 1: first clear"},
                            {"State_0", "Unlocked"},
                            {"Name_1", "Level 1: all 50 stages"},
                            {"State_1", "1 / 50"},
                            {"State_2", "Locked"},
                            {"Name_12", "All 300 stages"},
                            {"CloseButton", "Close"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace progress
