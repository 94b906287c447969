/*
 * Opens the leaderboard and achievements screens of the local services in a headless world and
 * reads their texts by object name. Reports change the stored state, and showing a screen again
 * brings the new values into view. Taps and key presses go through the driver, which needs a frame
 * before a closed screen is gone.
 */
#include <gtest/gtest.h>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "platform/services/local_game_services.h"
#include "platform/services/services_screen.h"
#include "progress/localization_manager.h"
#include "tests/support/temp_folder.h"

namespace services {
namespace {

// Two of the three achievements have 0 steps and show Locked or Unlocked; the one with 50 shows
// its count until it is complete.
const GameServicesCatalog kScreenCatalog{
    {{"board", "Cleared stages", 300, "クリアしたステージ数"}},
    {{"first", "Level 1: first clear", 0, "レベル1: 初クリア"},
     {"all", "Level 1: all 50 stages", 50, "レベル1: 全50ステージ"},
     {"every", "All 300 stages", 0, "全300ステージ"}},
};

class ServicesScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    // The screens read the game's English table, as they do in an English game.
    engine::Application::SetLanguageOverride(engine::SystemLanguage::English);
    engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
    driver.world().CreateObject("LocalizationManager")->AddComponent<progress::LocalizationManager>();
    // Without this lookup the services would have no link to the game's text table.
    services.SetTextLookup(&progress::LocalizationManager::TextOrKey);
    services.Authenticate({});
  }
  void TearDown() override {
    engine::Application::SetLanguageOverride(std::nullopt);
    engine::Log::SetQuiet(false);
  }

  bool IsOpen(const std::string& name) { return driver.Find(name) != nullptr; }

  TempFolder folder{"services_screen"};
  engine::HeadlessDriver driver;
  // Declared last because its path comes from folder, which must be built first. It is also
  // destroyed before the driver and the folder.
  LocalGameServices services{kScreenCatalog, (folder / "services.json").string()};
};

TEST_F(ServicesScreenTest, TheLeaderboardShowsThePlayersBestOutOf300) {
  services.ShowLeaderboardUI();
  // The texts are there as soon as the call returns, with no frame in between.
  EXPECT_EQ(driver.TextOf("Score_0"), "No score yet");

  services.ReportScore("board", 42, {});
  services.ShowLeaderboardUI();
  driver.Step();
  EXPECT_EQ(driver.TextOf("BoardName_0"), "Cleared stages");
  EXPECT_EQ(driver.TextOf("Score_0"), "42 / 300");
}

TEST_F(ServicesScreenTest, TheAchievementsListShowsLockedUnlockedAndSteps) {
  services.ReportProgress("first", 100.0, {});
  services.IncrementAchievement("all", 12, {});
  services.ShowAchievementsUI();

  EXPECT_EQ(driver.TextOf("Name_0"), "Level 1: first clear");
  EXPECT_EQ(driver.TextOf("State_0"), "Unlocked");
  EXPECT_EQ(driver.TextOf("State_1"), "12 / 50");
  EXPECT_EQ(driver.TextOf("State_2"), "Locked");
  // Only "first" is unlocked: 12 of 50 steps do not count towards the summary, so it reads 1 of 3.
  EXPECT_EQ(driver.TextOf("Summary"), "1\u00a0of\u00a03 unlocked");
}

TEST_F(ServicesScreenTest, TheCloseButtonAndEscapeCloseTheScreen) {
  services.ShowLeaderboardUI();
  driver.TapObject(driver.Find("CloseButton"));
  driver.Step();
  EXPECT_FALSE(IsOpen("LeaderboardScreen"));

  services.ShowAchievementsUI();
  // The screen gets a frame of its own before the key is pressed.
  driver.Step();
  driver.world().input.PressKey("escape");
  driver.Step();
  EXPECT_FALSE(IsOpen("AchievementsScreen"));
}

TEST_F(ServicesScreenTest, OpeningOneScreenClosesTheOther) {
  services.ShowLeaderboardUI();
  services.ShowAchievementsUI();
  driver.Step();

  EXPECT_FALSE(IsOpen("LeaderboardScreen"));
  EXPECT_TRUE(IsOpen("AchievementsScreen"));
}

TEST_F(ServicesScreenTest, TheScreenTakesPressesMeantForTheGameBelowIt) {
  engine::GameObject* game = driver.world().CreateObject("GameButton");
  game->AddComponent<engine::Canvas>(500);
  // The image is large enough to lie under both taps below, so without the screen either would
  // press the button.
  game->AddComponent<engine::Image>("rounded", 20.0f, 20.0f);
  int presses = 0;
  game->AddComponent<engine::Button>()->onClick.push_back([&] { ++presses; });

  services.ShowLeaderboardUI();
  driver.TapWorld(2.5f, 4.8f);  // outside the panel, on the shade
  driver.TapWorld(0, 0);        // on the panel

  EXPECT_EQ(presses, 0);
  // A tap on the shade is swallowed but does not close the screen.
  EXPECT_TRUE(IsOpen("LeaderboardScreen"));
}

}  // namespace
}  // namespace services
