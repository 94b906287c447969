// The game's leaderboard, achievements and review page reach whichever
// services start-up chose, and fail plainly when it chose none.
#include <gtest/gtest.h>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "platform/services/local_game_services.h"
#include "platform/services/local_services.h"
#include "progress/ranking_utility.h"
#include "progress/review_api_controller.h"
#include "progress/save_data.h"
#include "progress/store_page.h"
#include "tests/services/recording_game_services.h"
#include "tests/support/temp_folder.h"

namespace progress {
namespace {

// Start-up's choices are static, so they are cleared both before and after each test, and no test
// depends on what ran earlier.
class ServiceChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Resources::SetRoots({build_settings::kSourceResources});
    Quorvel::AppConfig::Discard();
    SaveData::DiscardStore();
    RankingUtility::UsePlatformFactory(nullptr);
    engine::Log::SetQuiet(true);
    engine::Log::StartCapture();
  }
  void TearDown() override {
    RankingUtility::UsePlatformFactory(nullptr);
    ReviewAPIController::UseStorePage(nullptr);
    // This is a separate setting from the review page above; it serves the game's own store page.
    UseStorePage(nullptr);
    engine::Application::SetUrlOpener(nullptr);
    SaveData::DiscardStore();
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
  }

  TempFolder data{"service_choice"};
};

TEST_F(ServiceChoice, WithNoServicesChosenEveryRequestFailsAndSaysSo) {
  std::vector<bool> outcomes;
  RankingUtility::Auth([&](bool ok) { outcomes.push_back(ok); });
  RankingUtility::ReportScore(3, [&](bool ok) { outcomes.push_back(ok); });
  RankingUtility::ShowLeaderboardUI();
  // No frame is stepped here: without services the failure is reported within the call itself.
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
  EXPECT_TRUE(engine::Log::WasLogged("no game services were chosen at start-up"));

  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  ReviewAPIController::OpenReview(false);
  EXPECT_TRUE(opened.empty()) << "no store chosen: no address is handed to the system unchecked";
}

TEST_F(ServiceChoice, TheDesktopChoosesOurLocalServicesMadeOnFirstUseAndTheBrowserForStorePages) {
  services::UseLocalServices();
  // Asking for the platform is what makes the services; UseLocalServices only registers how. The
  // cast shows which kind came out.
  EXPECT_NE(dynamic_cast<services::LocalGameServices*>(&RankingUtility::Platform()), nullptr);
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  // With the local choice a store page ends in the system's URL opener, so the recording opener
  // sees the address and no browser starts.
  ReviewAPIController::OpenReview(false);
  EXPECT_EQ(opened, std::vector<std::string>{ReviewAPIController::REVIEW_URL_ANDROID()});
  // The Store button's page (the game's own) opens in the browser too.
  opened.clear();
  OpenAppPage();
  EXPECT_EQ(opened, std::vector<std::string>{Quorvel::AppConfig::Require().Store.AndroidAppPage});
}

TEST_F(ServiceChoice, AnotherPlatformsServicesAndStoreTakeTheGamesRequests) {
  auto platform = std::make_shared<RecordingGameServices>();
  // The factory hands out the object the test also holds, so its recorded requests can be read
  // afterwards.
  RankingUtility::UsePlatformFactory([platform] { return platform; });
  struct RecordingStore : StorePage {
    std::vector<std::string> pages;
    void Open(const std::string& address) override { pages.push_back(address); }
  };
  // Shared ownership lets the test read the pages while the controller uses the same store.
  auto store = std::make_shared<RecordingStore>();
  ReviewAPIController::UseStorePage(store);

  // No sign-in comes first: the request is passed on as it is, and whether to refuse it is left to
  // the platform's services. The recorded line holds the leaderboard's id and the score.
  RankingUtility::ReportScore(12);
  ReviewAPIController::OpenReview(false);
  EXPECT_EQ(platform->requests, std::vector<std::string>{"score " + GPGSIds::leaderboard_clear_stages() + " 12"});
  EXPECT_EQ(store->pages, std::vector<std::string>{ReviewAPIController::REVIEW_URL_ANDROID()});
}

}  // namespace
}  // namespace progress
