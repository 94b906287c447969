/*
 * Runs the ad controller inside a headless engine against a simulated ad service and checks what
 * comes out: listener events, log lines, overlays on screen and the stored request counter. Most
 * tests call Open, which builds the controller, attaches the recorders and steps past start-up and
 * loading; they then ask for an ad, step time and look again. A report from the SDK waits for a
 * later frame, so a step belongs between an action and the check of its result. Two tests near the
 * end bring their own setup: an SDK that reports from other threads, and a paced loop.
 */
#include "framework/admobs.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/application.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/paced_loop.h"
#include "engine/preferences.h"
#include "framework/admob_object.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/local_ad_service.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_setting.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_window.h"

namespace framework {
namespace {

using services::AdFill;
using services::AdOverlay;
using services::LocalAdService;

// A scene with the "Admob" object on our local ad service (0.5 s loads,
// a 3 s video), the sound switch and the preferences kept in the test.
class AdmobsTest : public ::testing::Test {
 protected:
  // The data path moves to the test's folder before the preferences are touched, and they are
  // emptied, so a counter stored by another test cannot change the count here.
  void SetUp() override {
    engine::Application::SetPersistentDataPath(folder.path().string());
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
    presentation::SoundController::UseSetting(&sound);
    engine::Log::StartCapture();
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    engine::Log::SetQuiet(false);
    engine::Log::StopCapture();
    // The sound controller was given a pointer to a member of this fixture, so it is cleared
    // before the fixture goes.
    presentation::SoundController::UseSetting(nullptr);
  }

  // The controller on an "Admob" object, started; its ads are loaded when fill is Ok.
  Admobs* Open(int timerset = 3) {
    engine::GameObject* go = driver.world().CreateObject(Admobs::kObjectName);
    ads = go->AddComponentWith<Admobs>([&](Admobs& a) {
      a.sdk = &service;
      a.timerset = timerset;
      a.requestKeyword = "puzzle game";
      a.reward_adid_android = "ca-app-pub-1/2";
    });
    // Listeners are attached before the first step, so failures of the start-up loads are recorded
    // too; a later Add would miss them.
    ads->OnUserEarnedRewardEvent.Add([this](AdEventArgs) { ++rewards; });
    ads->OnAdFailedToLoadEvent.Add([this](AdEventArgs e) { failures.push_back(e.message); });
    ads->OnAdFailedToShowEvent.Add([this](AdEventArgs e) { failures.push_back(e.message); });
    ads->OnAdClosedEvent.Add([this](AdEventArgs e) { closed += e.kind == AdKind::Rewarded; });
    // Start-up takes 0.5 s and the load another 0.5 s, so two seconds leave room to spare.
    driver.StepSeconds(2);
    return ads;
  }
  AdOverlay* Video() {
    engine::GameObject* go = driver.Find(AdOverlay::kVideoName);
    return go ? go->GetComponent<AdOverlay>() : nullptr;
  }
  void PressClose() { driver.TapObject(driver.Find(AdOverlay::kCloseButtonName)); }

  // Members are destroyed in reverse order, so the driver and its world go first, while the
  // service, the sound setting and the folder still exist.
  TempFolder folder{"admobs_test"};
  presentation::InMemorySoundSetting sound;
  LocalAdService service{{AdFill::Ok, 0.5, 3}};  // outlives the world whose controllers use it
  engine::HeadlessDriver driver;
  Admobs* ads = nullptr;
  int rewards = 0, closed = 0;
  std::vector<std::string> failures;
};

TEST_F(AdmobsTest, StartsTheSdkThenLoadsAnInterstitialAndAVideoWithTheKeyword) {
  Open();
  EXPECT_TRUE(engine::Log::WasLogged("Initialization complete."));
  EXPECT_TRUE(engine::Log::WasLogged("Requesting Interstitial ad."));
  EXPECT_TRUE(engine::Log::WasLogged("Leule"));
  EXPECT_TRUE(engine::Log::WasLogged("Interstitial ad loaded."));
  ASSERT_TRUE(ads->rewardedAd);
  EXPECT_TRUE(ads->rewardedAd->IsLoaded());
  EXPECT_EQ(service.lastKeywords(), std::vector<std::string>{"puzzle game"});
  EXPECT_FALSE(ads->isRewarded);
}

TEST_F(AdmobsTest, AVideoWatchedToItsEndRewardsOnceAndOneClosedEarlyRewardsNothing) {
  Open();
  presentation::SoundController::OnOff(false);  // as a caller does around RewardShow
  ads->RewardShow();
  driver.StepSeconds(1);
  ASSERT_NE(Video(), nullptr);
  PressClose();
  driver.StepSeconds(1);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(ads->TakeReward());
  EXPECT_EQ(closed, 1);
  // Reading the flag clears it, which is why the same call gives false on the next line.
  EXPECT_TRUE(ads->TakeClosedEarly()) << "the player is told why nothing came";
  EXPECT_FALSE(ads->TakeClosedEarly()) << "once";

  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(ads->rewardedAd->IsLoaded()) << "a fresh video is loaded after each close";
    ads->RewardShow();
    // 2.5 s is short of the 3 s video, and the next second takes it to 3.5 s, past the end. On the
    // second pass rewards is therefore 1 here and 2 after the further step.
    driver.StepSeconds(2.5);
    EXPECT_EQ(rewards, video - 1) << "no reward before the countdown ends";
    driver.StepSeconds(1);
    EXPECT_EQ(rewards, video);
    // The video stays up after its countdown until it is closed, so Video() is still not null
    // here.
    EXPECT_TRUE(Video()->rewarded());
    EXPECT_TRUE(ads->TakeReward());
    EXPECT_FALSE(ads->TakeReward());
    PressClose();
    driver.StepSeconds(1);
    EXPECT_FALSE(ads->TakeClosedEarly()) << "a video watched to its end was not closed early";
  }
  EXPECT_EQ(rewards, 2);
  // The reward leaves the sound switch as it was: the caller that muted the
  // game for the video restores the player's own setting.
  EXPECT_FALSE(sound.isSoundOn());
}

TEST_F(AdmobsTest, TheBackKeyClosesTheVideoEarlyWithoutReward) {
  Open();
  ads->RewardShow();
  driver.StepSeconds(1);
  driver.world().input.PressKey("escape");
  // With the second before the key this makes 5 s, past the 3 s length, so a reward that was
  // merely delayed by the key would show up.
  driver.StepSeconds(4);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(ads->TakeClosedEarly());
}

TEST_F(AdmobsTest, AFailedLoadReachesTheListenersAndAShowOfNothingSaysSo) {
  for (AdFill fill : {AdFill::NoFill, AdFill::Error}) {
    failures.clear();
    service.SetFill(fill);
    Open();
    const std::string message = fill == AdFill::NoFill ? LocalAdService::kNoFillMessage : LocalAdService::kErrorMessage;
    EXPECT_EQ(failures, (std::vector<std::string>{message, message}));  // interstitial and video
    EXPECT_TRUE(engine::Log::WasLogged("Interstitial ad failed to load with error: " + message));
    ads->RewardShow();
    driver.StepSeconds(4);
    EXPECT_EQ(Video(), nullptr);
    // Nothing was loaded, so the show fails with its own message, added after the two load
    // failures.
    EXPECT_EQ(failures.back(), LocalAdService::kNotReadyMessage);
    EXPECT_EQ(rewards, 0);
    driver.world().Destroy(ads->gameObject());
    driver.Step();
  }
}

struct TimerCase {
  const char* name;
  int timerset;
  std::optional<int> stored;  // "xtimer" before the start
  int requests;
  int shown;
  int timerAfter;
};

class AdmobsTimerTest : public AdmobsTest, public ::testing::WithParamInterface<TimerCase> {};

// The counter drops by one per ready request; when it runs out the ad shows and the counter
// returns to timerset. With timerset 3 and seven requests it goes 2, 1, show and back to 3, 2, 1,
// show and back to 3, then 2: two ads, 2 left. A stored 1 shows on the first request, goes back to
// 3, and the second request leaves 2.
TEST_P(AdmobsTimerTest, ShowsAnInterstitialOnEveryTimersetThReadyRequest) {
  const TimerCase& c = GetParam();
  if (c.stored) engine::PlayerPrefs::SetInt(Admobs::kTimerKey, *c.stored);
  Open(c.timerset);
  EXPECT_EQ(ads->timer, c.stored.value_or(c.timerset));
  int shown = 0;
  for (int i = 0; i < c.requests; ++i) {
    ads->ShowAds();
    driver.Step();
    if (driver.Find(AdOverlay::kInterstitialName)) {
      ++shown;
      // Without the close and the wait after it, the next request would find no ad ready and would
      // not be counted.
      driver.TapObject(driver.Find(AdOverlay::kCloseButtonName));
      driver.StepSeconds(1);  // closed: a fresh one loads
    }
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(ads->timer, c.timerAfter);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Admobs::kTimerKey), c.timerAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdmobsTimerTest,
                         ::testing::Values(TimerCase{"EveryThird", 3, std::nullopt, 7, 2, 2},
                                           TimerCase{"StoredCountCarriesOn", 3, 1, 2, 1, 2},
                                           TimerCase{"EveryOne", 1, std::nullopt, 3, 3, 1},
                                           TimerCase{"ZeroActsAsOne", 0, std::nullopt, 3, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobsTest, ARequestWithNothingReadyIsLoggedAndNotCounted) {
  service.SetFill(AdFill::NoFill);
  Open();
  ads->ShowAds();
  EXPECT_TRUE(engine::Log::WasLogged("Interstitial ad is not ready yet."));
  EXPECT_EQ(ads->timer, 3);
  // No key at all: neither starting up nor the refused request writes the counter.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Admobs::kTimerKey));
}

TEST_F(AdmobsTest, PaidEventsAndAppStatesAreWrittenToTheLog) {
  Open(1);
  ads->ShowAds();
  driver.StepSeconds(0.5);
  EXPECT_TRUE(engine::Log::WasLogged("Interstitial ad opening."));
  EXPECT_TRUE(engine::Log::WasLogged("Interstitial ad recorded an impression."));
  EXPECT_TRUE(engine::Log::WasLogged("Interstitial ad received a paid event. (currency: USD, value: 1000"));
  driver.world().Pause(true);
  driver.StepSeconds(0.2);
  EXPECT_TRUE(engine::Log::WasLogged("App State is Background"));
}

TEST_F(AdmobsTest, ABannerLoadsAtTheBottomAndHidesAndGoes) {
  Open();
  ads->RequestBanner();
  EXPECT_TRUE(engine::Log::WasLogged("Requesting Banner ad."));
  driver.StepSeconds(1);
  ASSERT_NE(driver.Find(AdOverlay::kBannerName), nullptr);
  EXPECT_TRUE(engine::Log::WasLogged("Banner ad received a paid event. (currency: USD, value: 1000"));
  ads->HideBanner();
  driver.Step();
  EXPECT_EQ(driver.Find(AdOverlay::kBannerName), nullptr);
  // The banner is back after one frame and without a new request, so hiding keeps the loaded ad.
  ads->ShowBanner();
  driver.Step();
  EXPECT_NE(driver.Find(AdOverlay::kBannerName), nullptr);
  ads->DestroyBanner();
  driver.Step();
  EXPECT_EQ(driver.Find(AdOverlay::kBannerName), nullptr);
}

// An SDK that reports every event at once from a thread of its own.
class ThreadedRewardSdk : public MobileAds {
 public:
  struct Rewarded : RewardedAd {
    // The join makes the report finish before Load returns, so the test stays repeatable while the
    // callback still runs on another thread.
    void Load(const AdRequest&) override { std::thread([this] { events.onLoaded(); }).join(); }
    bool IsLoaded() const override { return true; }
    void Show() override {
      std::thread([this] {
        onUserEarnedReward();
        reportThread = std::this_thread::get_id();
      }).join();
    }
    void Destroy() override {}
    std::thread::id reportThread;
  };
  // Stays silent, so the interstitial adds no reports to the ones the test counts.
  struct NeverLoads : InterstitialAd {
    void Load(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
  };
  void SetiOSAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const RequestConfiguration&) override {}
  void Initialize(std::function<void()> done) override { std::thread(done).join(); }
  long SubscribeAppState(std::function<void(AppState)>) override { return 1; }
  void UnsubscribeAppState(long) override {}
  std::shared_ptr<BannerAd> CreateBanner(const std::string&, AdSize, AdPosition) override { return nullptr; }
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
    return std::make_shared<NeverLoads>();
  }
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string&) override {
    last = std::make_shared<Rewarded>();
    return last;
  }
  std::shared_ptr<Rewarded> last;
};

TEST_F(AdmobsTest, AReportFromAnSdkThreadIsHandledOnTheMainThreadAtTheNextFrame) {
  ThreadedRewardSdk sdk;
  engine::GameObject* go = driver.world().CreateObject(Admobs::kObjectName);
  // Open is not used, because its two seconds of steps would run past the single frames checked
  // here.
  ads = go->AddComponentWith<Admobs>([&](Admobs& a) { a.sdk = &sdk; });
  // A default id names no thread, so the later comparison fails if the listener never runs.
  std::thread::id grantedOn;
  ads->OnUserEarnedRewardEvent.Add([&](AdEventArgs) { grantedOn = std::this_thread::get_id(); });
  driver.Step();  // starts: the init report waits for the next frame
  EXPECT_EQ(ads->PendingReports(), 1);
  driver.Step();  // init handled: both ads requested
  ASSERT_TRUE(sdk.last);
  driver.Step();
  ads->RewardShow();
  // The reward thread has already been joined, yet the flag is still false: the report waits in
  // the queue until the next step.
  EXPECT_FALSE(ads->isRewarded);
  EXPECT_NE(sdk.last->reportThread, std::this_thread::get_id());
  driver.Step();
  EXPECT_TRUE(ads->isRewarded);
  EXPECT_EQ(grantedOn, std::this_thread::get_id());
  driver.world().Destroy(go);  // before the SDK it subscribed to goes
  driver.Step();
}

TEST_F(AdmobsTest, TheSceneHelperSetsTheControllerUpFromTheConfiguration) {
  Admobs* added = AddAdmobObject(driver.world());
  EXPECT_EQ(Admobs::Find(driver.world()), added);
  EXPECT_EQ(added->timerset, 3);
}

}  // namespace
}  // namespace framework

namespace framework {
namespace {

TEST(AdmobsInAPacedLoop, AdsLoadOnTimeAndTheVideoPlaysToItsRewardThoughTheLoopRestsBetween) {
  services::LocalAdService service{{services::AdFill::Ok, 0.5, 3}};
  presentation::InMemorySoundSetting sound;
  presentation::SoundController::UseSetting(&sound);
  engine::World world;
  VirtualWindow window;
  engine::PacedLoop loop(world, window);
  Admobs* ads = world.CreateObject(Admobs::kObjectName)->AddComponentWith<Admobs>([&](Admobs& a) { a.sdk = &service; });
  auto runUntil = [&](double t) {
    while (window.now < t) loop.Pass();
  };
  runUntil(1.2);  // started at once, ready at 0.5, loaded at 1.0
  ASSERT_TRUE(ads->rewardedAd);
  EXPECT_TRUE(ads->rewardedAd->IsLoaded());
  ads->RewardShow();
  // Measured on the world's clock, while the limit of 9 below uses the window's, so a reward that
  // never comes ends the wait and fails the check.
  const double shownAt = world.clock.realtime();
  while (window.now < 9 && !ads->isRewarded) loop.Pass();
  EXPECT_TRUE(ads->isRewarded);
  EXPECT_NEAR(world.clock.realtime() - shownAt, 3.0, 0.1) << "3 s of video and the report's frames";
  world.Destroy(ads->gameObject());
  world.Step();
  presentation::SoundController::UseSetting(nullptr);
}

}  // namespace
}  // namespace framework
