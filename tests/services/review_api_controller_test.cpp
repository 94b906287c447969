/*
 * Tests that OpenReview sends the player to the review address of the running platform and stores
 * that they went. The fixture replaces the URL opener, so addresses land in opened and no browser
 * starts. The platform, save store, player and opener are process-wide, so the fixture sets them
 * up or restores them around each case.
 */
#include "progress/review_api_controller.h"

#include <gtest/gtest.h>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/resources.h"
#include "engine/log.h"
#include "framework/config/app_config.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "tests/support/temp_folder.h"
#include "tests/support/url_store_page.h"

namespace progress {
namespace {

struct PlatformCase {
  const char* name;
  engine::RuntimePlatform platform;
  bool iPhone;
};

class OpenReview : public ::testing::TestWithParam<PlatformCase> {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Resources::SetRoots({build_settings::kSourceResources});
    Quorvel::AppConfig::Discard();
    // Drops what an earlier test left in memory, so that saves start from the temp folder set
    // above.
    SaveData::DiscardStore();
    SaveController::player = Player{};
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    ReviewAPIController::UseStorePage(std::make_shared<test_support::UrlStorePage>());
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    ReviewAPIController::UseStorePage(nullptr);
    // The opener captures this, so it has to be removed before the fixture is destroyed.
    engine::Application::SetUrlOpener(nullptr);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    SaveData::DiscardStore();
    engine::Log::SetQuiet(false);
  }

  TempFolder data{"open_review"};
  std::vector<std::string> opened;
};

TEST_P(OpenReview, OpensThePlatformsReviewPageAndSavesThatThePlayerWentThere) {
  engine::Application::SetPlatform(GetParam().platform);

  ReviewAPIController::OpenReview(false);

  const std::string expected =
      GetParam().iPhone ? ReviewAPIController::REVIEW_URL_IOS() : ReviewAPIController::REVIEW_URL_ANDROID();
  EXPECT_EQ(opened, std::vector<std::string>{expected});
  EXPECT_TRUE(SaveController::player.isReview);
  // Dropping the store forces the next read to come from disk; without this the check could be met
  // by the copy in memory.
  SaveData::DiscardStore();
  EXPECT_TRUE(SaveData::GetClass<Player>("player", Player{}).isReview);
}

// Only the iPhone case expects the iOS address; the desktop shares the one for Android.
INSTANTIATE_TEST_SUITE_P(Platforms, OpenReview,
                         ::testing::Values(PlatformCase{"Android", engine::RuntimePlatform::Android, false},
                                           PlatformCase{"Desktop", engine::RuntimePlatform::LinuxPlayer, false},
                                           PlatformCase{"IPhone", engine::RuntimePlatform::IPhonePlayer, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace progress
