/*
 * Checks how start-up, pause and quit turn wall-clock time into changes in the saved player
 * record, above all in the daily-present countdown. A test usually writes a record as a past run
 * would, sets now, calls Initialize and compares the record in memory or in the file. The
 * initializer reads time through UseClock, so moving now moves its clock. SaveController::player
 * and the SaveData store are static and outlast a test, so SetUp resets both, and DiscardStore
 * makes the next read come from the file. The last tests cover the host object and the start of
 * push and sign-in.
 */
#include "framework/app_initializer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "framework/notification_manager.h"
#include "framework/one_signal_module.h"
#include "platform/services/local_services.h"
#include "platform/services/push_service.h"
#include "progress/present_wait.h"
#include "progress/ranking_utility.h"
#include "progress/review_api_controller.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "tests/support/temp_folder.h"

namespace framework {
namespace {

using namespace std::chrono_literals;
using progress::DateTime;
using progress::Player;
using progress::SaveController;
using progress::SaveData;

// A moment on a whole second, so its stored text is exact.
const DateTime kExit = std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + 10h;

class AppInitializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Resources::SetRoots({build_settings::kSourceResources});
    SaveData::DiscardStore();
    // As the desktop's start-up chooses them.
    services::UseLocalServices();
    SaveController::player = Player{};
    // The lambda reads now at each call, so a test moves time by assigning to it; it captures the
    // fixture, which is why TearDown removes it.
    AppInitializer::UseClock([this] { return now; });
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    AppInitializer::UseClock(nullptr);
    SaveData::DiscardStore();
    progress::RankingUtility::UsePlatformFactory(nullptr);
    progress::ReviewAPIController::UseStorePage(nullptr);
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
  }

  // Leave a record in the save file, as an earlier run would have.
  void StoreRecord(const Player& record) {
    SaveData::SetClass("player", record);
    SaveData::Save();
    // Without this the next read could come from memory, and the test would not prove that the
    // file holds the record.
    SaveData::DiscardStore();
  }
  // The record as the save file has it now.
  Player Stored() {
    // Dropping the cached store also drops changes not yet saved, so what comes back is what was
    // really written.
    SaveData::DiscardStore();
    return SaveData::GetClass<Player>("player", Player{});
  }

  TempFolder data{"app_initializer"};
  engine::HeadlessDriver driver;
  DateTime now = kExit;
};

struct AwayCase {
  const char* name;
  std::chrono::milliseconds away;
  int lostSeconds;  // taken off the daily-present countdown
};

class TimeAway : public AppInitializerTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAway, APauseAndResumeCountWholeSecondsOffTheCountdownAndMoveTheStageClock) {
  AppInitializer::Initialize();
  // A short wait, so a clock set back grows it within the full wait of every build.
  SaveController::player.waitDelta = 30;
  // Loaded after waitDelta is set, so the running countdown starts from the 30 and not from the
  // value read at start-up.
  progress::PresentWait::Load();
  SaveController::player.startTime = kExit - 5min;

  driver.world().Pause(true);
  // The countdown loses whole seconds while the stage clock moves by the exact time: 59.9 s away
  // takes 30 to -29 but shifts startTime by the full 59.9 s. A clock set back a minute gives 30 +
  // 60 = 90.
  now = kExit + GetParam().away;
  driver.world().Pause(false);

  EXPECT_EQ(SaveController::player.waitDelta, 30 - GetParam().lostSeconds);
  EXPECT_EQ(SaveController::player.startTime, kExit - 5min + GetParam().away);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeAway,
                         ::testing::Values(AwayCase{"NinetySeconds", 90s, 90}, AwayCase{"JustUnderAMinute", 59900ms, 59},
                                           AwayCase{"ClockSetBackAMinute", -1min, -60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppInitializerTest, APauseStoresTheExitTimeInTheSaveFile) {
  AppInitializer::Initialize();
  now = kExit + 42s;

  driver.world().Pause(true);

  EXPECT_EQ(Stored().exitTimeStr, progress::FormatDateTime(kExit + 42s));
}

TEST_F(AppInitializerTest, StartUpCountsTheTimeSinceTheLastRunAndKeepsItThroughTheNextReload) {
  Player earlier;
  earlier.waitDelta = 500;
  earlier.exitTimeStr = progress::FormatDateTime(kExit);
  StoreRecord(earlier);
  now = kExit + 90s;

  AppInitializer::Initialize();

  EXPECT_EQ(SaveController::player.waitDelta, 410);
  // The first scene's save controller reloads the record from the file.
  const Player reloaded = Stored();
  // 500 - 90 = 410 is already in the file with the new exit time, so a reload neither loses the
  // change nor counts the 90 s twice.
  EXPECT_EQ(reloaded.waitDelta, 410);
  EXPECT_EQ(reloaded.exitTimeStr, progress::FormatDateTime(kExit + 90s));
}

TEST_F(AppInitializerTest, QuittingWithoutAPauseStoresTheExitTimeSoTheNextRunCountsFromThere) {
  AppInitializer::Initialize();
  SaveController::player.waitDelta = 700;
  progress::PresentWait::Load();
  now = kExit + 10min;
  driver.world().Quit();

  // Emptied so that the second start has to take the record from the file: 700 less 600 s of play
  // and 30 s away leaves 70.
  SaveController::player = Player{};
  now = kExit + 10min + 30s;
  AppInitializer::Initialize();

  // The ten minutes of play count as well as the half minute away.
  EXPECT_EQ(SaveController::player.waitDelta, 70);
}

TEST_F(AppInitializerTest, AnExitTimeThatDoesNotParseChangesNothing) {
  Player earlier;
  earlier.waitDelta = 500;
  earlier.exitTimeStr = "14/03/2025 10:00";
  StoreRecord(earlier);

  AppInitializer::Initialize();

  EXPECT_EQ(SaveController::player.waitDelta, 500);
  EXPECT_EQ(SaveController::player.startTime, progress::kZeroDate);
}

class ExitTimeOutOfRange : public AppInitializerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExitTimeOutOfRange, CountsAsUnreadableAndChangesNothing) {
  Player earlier;
  earlier.waitDelta = 500;
  earlier.exitTimeStr = GetParam();
  StoreRecord(earlier);

  AppInitializer::Initialize();

  EXPECT_EQ(SaveController::player.waitDelta, 500);
  EXPECT_EQ(SaveController::player.startTime, progress::kZeroDate);
}

// The texts have the right form, so it is the year that is refused. 1677-01-01 and 2262-12-31 lie
// just outside what a signed 64-bit count of nanoseconds from 1970 can hold; the other two are far
// outside.
INSTANTIATE_TEST_SUITE_P(Years, ExitTimeOutOfRange,
                         ::testing::Values("1677-01-01 00:00:00 +0000", "2262-12-31 00:00:00 +0000",
                                           "9999-12-31 23:59:59 +0000", "0000-01-01 00:00:00 +0000"));

struct ClockAheadCase {
  const char* name;
  std::chrono::seconds ahead;  // how far the clock was ahead at the last exit
  int waitBefore;
  int waitAfter;
};

class ClockAhead : public AppInitializerTest, public ::testing::WithParamInterface<ClockAheadCase> {};

// The last exit lies after now, so the time away is negative and the wait grows: 30 + 60 = 90. 30
// + 86399 would be 86429 and is held at kPresentWait. A present already due stays due: -100000 +
// 7200 = -92800.
TEST_P(ClockAhead, TheWaitGrowsByTheTimeButNeverPastAWholeDay) {
  Player earlier;
  earlier.waitDelta = GetParam().waitBefore;
  earlier.exitTimeStr = progress::FormatDateTime(kExit + GetParam().ahead);
  StoreRecord(earlier);

  AppInitializer::Initialize();

  EXPECT_EQ(SaveController::player.waitDelta, GetParam().waitAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockAhead,
    ::testing::Values(ClockAheadCase{"AMinute", 60s, 30, 90},
                      ClockAheadCase{"ADayLessASecond", 86399s, 30, Player::kPresentWait},
                      ClockAheadCase{"AYear", std::chrono::seconds(365 * 86400), 0, Player::kPresentWait},
                      ClockAheadCase{"APresentAlreadyDue", 2h, -100000, -92800}),
    [](const auto& info) { return std::string(info.param.name); });

// A clock outside the span a stored date may name: the exit is stored as no date, and nothing is
// counted from it or to it.
TEST_F(AppInitializerTest, AClockOutsideTheStoredSpanStoresNoDateAndCountsNoTimeAway) {
  Player earlier;
  earlier.waitDelta = 500;
  earlier.exitTimeStr = progress::FormatDateTime(kExit);
  StoreRecord(earlier);
  now = progress::kNoDate;
  AppInitializer::Initialize();
  EXPECT_EQ(SaveController::player.waitDelta, 500);
  EXPECT_EQ(SaveController::player.exitTimeStr, "");
  SaveData::DiscardStore();
  EXPECT_EQ(SaveData::GetClass<Player>("player", {}).exitTimeStr, "");

  // With an empty exit time stored, a working clock still has nothing to count from; the 500 stays
  // and a proper exit time is written again.
  now = kExit;
  AppInitializer::Initialize();
  EXPECT_EQ(SaveController::player.waitDelta, 500);
  EXPECT_EQ(SaveController::player.exitTimeStr, progress::FormatDateTime(kExit));
}

TEST_F(AppInitializerTest, ASecondStartUpReplacesTheHostObject) {
  AppInitializer::Initialize();
  // The id is kept because the first object may be gone after the second start, when its pointer
  // could no longer be used.
  const long firstId = AppInitializer::go->id();
  AppInitializer::Initialize();
  // One frame lets the replaced object leave the world before the hosts are counted.
  driver.Step();

  int hosts = 0;
  for (engine::GameObject* go : driver.world().DrawOrder())
    if (go->name == "~AppInitializer") ++hosts;
  EXPECT_EQ(hosts, 1);
  ASSERT_NE(AppInitializer::go, nullptr);
  EXPECT_TRUE(driver.world().IsAlive(AppInitializer::go));
  EXPECT_NE(AppInitializer::go->id(), firstId);
}

TEST_F(AppInitializerTest, StartUpStartsPushAndSignInAndAllowsOneTouch) {
  engine::Log::StartCapture();
  AppInitializer::Initialize();
  driver.Step();

  EXPECT_FALSE(driver.world().input.multiTouchEnabled);
  ASSERT_NE(Quorvel::NotificationManager::Instance, nullptr);
  EXPECT_EQ(Quorvel::NotificationManager::Instance->Module,
            Quorvel::ManagerModuleCache::GetModule<Quorvel::OneSignalModule>());
  const Quorvel::OneSignalConfigAndroid& push = Quorvel::AppConfig::Require().OneSignal.Android;
  EXPECT_TRUE(services::PushService::Started());
  EXPECT_EQ(services::PushService::AppId(), push.AppID);
  EXPECT_EQ(services::PushService::SenderNumber(), push.GoogleProjectNumber);
  EXPECT_TRUE(engine::Log::WasLogged("認証成功"));
  EXPECT_TRUE(progress::RankingUtility::Platform().IsAuthenticated());
}

}  // namespace
}  // namespace framework
