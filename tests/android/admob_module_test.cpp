// AdMobModule over the ad bridge and the stand-in ads SDK: placements from
// the configuration, events on their threads, loads, shows and reloads.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <mutex>

#include "platform/android/bridge/java_error.h"
#include "tests/android/ad_rig.h"
#include "tests/android/jvm_environment.h"

namespace android_test {
namespace {

using Quorvel::AdCategory;
using Quorvel::AdType;

// An empty list counts as failure, so a misspelt call name can't pass unnoticed. The match is on
// the " @thread" mark in a logged call.
bool AllOn(const std::vector<std::string>& calls, const std::string& thread) {
  for (const std::string& call : calls)
    if (call.find(" @" + thread) == std::string::npos) return false;
  return !calls.empty();
}

TEST(AdMobModule, StartsTheSdkMakesEveryPlacementOnTheUiThreadAndLoadsThoseThatLoadByThemselves) {
  AdRig rig;
  rig.Start();

  EXPECT_EQ(CallsOf("MobileAds.initialize"), std::vector<std::string>{"MobileAds.initialize(app~android) @main"});
  EXPECT_EQ(CallsOf("AppLovinSdk.initializeSdk").size(), 1u);
  // Both banners sit at the top, hidden, until shown.
  EXPECT_EQ(CallsOf("AdView.setAdSize"),
            (std::vector<std::string>{"AdView.setAdSize(320x50) @ui-thread", "AdView.setAdSize(300x250) @ui-thread"}));
  EXPECT_EQ(CallsOf("addContentView").size(), 2u);
  EXPECT_NE(CallsOf("addContentView")[0].find("gravity=49"), std::string::npos) << CallsOf("addContentView")[0];
  EXPECT_EQ(CallsOf("AdView.setVisibility(8)").size(), 2u);
  EXPECT_TRUE(AllOn(CallsOf("AdView."), "ui-thread"));
  EXPECT_TRUE(AllOn(CallsOf("InterstitialAd."), "ui-thread"));
  EXPECT_TRUE(AllOn(CallsOf("RewardedVideoAd."), "ui-thread"));
  EXPECT_EQ(CallsOf("AdView.loadAd").size(), 1u) << "the rectangle waits to be asked";
  EXPECT_EQ(CallsOf("InterstitialAd.loadAd").size(), 1u);
  EXPECT_EQ(CallsOf("RewardedVideoAd.loadAd").size(), 1u);
  EXPECT_TRUE(TakeJniWarnings().empty());
}

// One SDK event and what comes of it. The error code changes the expected text for "failed" alone,
// and onMainThread isn't compared with a thread when expected is empty.
struct EventCase {
  const char* unit;
  const char* javaEvent;
  int errorCode;
  const char* expected;  // what the module's listener heard, "" for nothing
  bool onMainThread;
};

class ListenerEvent : public ::testing::TestWithParam<EventCase> {};

// Fires one event from the SDK's thread and looks twice: right after Fire, when main-thread events
// must still be waiting, and after Settle, when the expected entry, or nothing, must have arrived.
TEST_P(ListenerEvent, ReachesTheModulesListenerOnTheThreadItBelongsTo) {
  const EventCase& c = GetParam();
  AdRig rig;
  rig.Start();
  Quorvel::AdMobModule& module = rig.module();
  // Handlers write from the SDK's event thread or the main thread while the test body reads, so
  // the vectors are guarded until Settle has let everything land.
  std::mutex mutex;
  std::vector<std::string> heard;
  std::vector<std::string> threads;
  auto hear = [&](std::string what) {
    std::lock_guard lock(mutex);
    heard.push_back(std::move(what));
    threads.push_back(std::this_thread::get_id() == rig.mainThread() ? "main" : JavaThreadName());
  };
  // Wrapping c.unit in std::string compares text, where two const char pointers would compare
  // addresses. A unit that is neither of these two falls through to the video listener.
  Quorvel::AdListener* listener = std::string(c.unit) == kBannerUnit          ? module.GetBannerAdListener(AdCategory::BannerFooter)
                                  : std::string(c.unit) == kInterstitialUnit ? module.GetInterstitialAdListener(AdCategory::InterstitialNext)
                                                                             : module.GetRewardBasedVideoAdListener(AdCategory::VideoHint);
  listener->OnAdLoaded.Add([&](AdCategory) { hear("loaded"); });
  listener->OnAdFailedToLoad.Add([&](AdCategory, const std::string& message) { hear("failed: " + message); });
  listener->OnAdOpening.Add([&](AdCategory) { hear("opening"); });
  listener->OnAdClosed.Add([&](AdCategory) { hear("closed"); });
  listener->OnAdLeavingApplication.Add([&](AdCategory) { hear("leaving"); });
  if (auto* video = dynamic_cast<Quorvel::VideoAdListener*>(listener))
    video->OnAdRewarded.Add([&](AdCategory) { hear("rewarded"); });

  rig.Fire(c.unit, c.javaEvent, c.errorCode);
  {
    std::lock_guard lock(mutex);
    // For direct events either outcome passes here; a "closed" heard already would mean that it
    // didn't wait for the main thread.
    EXPECT_TRUE(heard.empty() || !c.onMainThread) << "the main thread's event waits for its frame";
  }
  rig.Settle();

  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(heard.empty());
  } else {
    ASSERT_EQ(heard, std::vector<std::string>{c.expected});
    EXPECT_EQ(threads, std::vector<std::string>{c.onMainThread ? "main" : "ad-sdk-events"});
  }
}

// The failure codes walk through the messages: 0 Internal Error, 1 Invalid Request, 2 Network
// Error, 3 No Fill. The values -1 and 7 lie on either side of that range and both give Unknown
// Error. For "clicked", "impression" and "started" nothing may be heard.
INSTANTIATE_TEST_SUITE_P(
    AdMobPlugin, ListenerEvent,
    ::testing::Values(EventCase{kBannerUnit, "loaded", 0, "loaded", false},
                      EventCase{kBannerUnit, "failed", 3, "failed: No Fill", false},
                      EventCase{kBannerUnit, "opened", 0, "opening", false},
                      EventCase{kBannerUnit, "left", 0, "leaving", false},
                      EventCase{kBannerUnit, "closed", 0, "closed", true},
                      EventCase{kBannerUnit, "clicked", 0, "", false},
                      EventCase{kInterstitialUnit, "failed", 0, "failed: Internal Error", false},
                      EventCase{kInterstitialUnit, "failed", 1, "failed: Invalid Request", false},
                      EventCase{kInterstitialUnit, "failed", 2, "failed: Network Error", false},
                      EventCase{kInterstitialUnit, "failed", 7, "failed: Unknown Error", false},
                      EventCase{kInterstitialUnit, "closed", 0, "closed", true},
                      EventCase{kInterstitialUnit, "impression", 0, "", false},
                      EventCase{kVideoUnit, "loaded", 0, "loaded", false},
                      EventCase{kVideoUnit, "failed", -1, "failed: Unknown Error", false},
                      EventCase{kVideoUnit, "opened", 0, "opening", false},
                      EventCase{kVideoUnit, "rewarded", 0, "rewarded", false},
                      EventCase{kVideoUnit, "left", 0, "leaving", false},
                      EventCase{kVideoUnit, "closed", 0, "closed", true},
                      EventCase{kVideoUnit, "started", 0, "", false}),
    [](const ::testing::TestParamInfo<EventCase>& info) {
      // GoogleTest wants letters, digits and underscores in these names. substr(5) drops "unit/"
      // and -1 is written as 99, so unit/video-hint with "failed" and -1 becomes
      // video_hint_failed_99.
      std::string name = std::string(info.param.unit).substr(5) + "_" + info.param.javaEvent + "_" +
                         std::to_string(info.param.errorCode < 0 ? 99 : info.param.errorCode);
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(AdMobModule, AFailedInterstitialLoadCallsBackFalseAndLoadsAgainFiveSecondsLater) {
  AdRig rig;
  rig.Start();
  std::vector<bool> results;
  rig.module().LoadInterstitialAd(AdCategory::InterstitialNext, [&](AdCategory, bool ok) { results.push_back(ok); });
  rig.Settle();
  ClearCallLog();

  rig.Fire(kInterstitialUnit, "failed", 2);
  EXPECT_EQ(results, std::vector<bool>{false});
  // The steps bracket the five-second delay: 4.8 s must bring no load, and 0.4 s more makes 5.2 s,
  // past the due time. The 0.2 s on each side leaves room for the frames that Settle adds.
  rig.driver().StepSeconds(4.8);
  rig.Settle();
  EXPECT_TRUE(CallsOf("InterstitialAd.loadAd").empty());
  rig.driver().StepSeconds(0.4);
  rig.Settle();
  // A fresh SDK object for the new load.
  EXPECT_EQ(CallsOf("InterstitialAd()").size(), 1u);
  EXPECT_EQ(CallsOf("InterstitialAd.loadAd").size(), 1u);

  // Failures go on being retried.
  rig.Fire(kInterstitialUnit, "failed", 3);
  rig.driver().StepSeconds(5.2);
  rig.Settle();
  // The log was last cleared before the first failure, so this counts both retries.
  EXPECT_EQ(CallsOf("InterstitialAd.loadAd").size(), 2u);
}

TEST(AdMobModule, AFailedVideoLoadIsRetriedAfterFiveSeconds) {
  AdRig rig;
  rig.Start();
  ClearCallLog();
  rig.Fire(kVideoUnit, "failed", 3);
  rig.driver().StepSeconds(5.2);
  rig.Settle();
  EXPECT_EQ(CallsOf("RewardedVideoAd.loadAd").size(), 1u);
}

TEST(AdMobModule, AnInterstitialShowsOnceLoadedAndCallsBackOnTheMainThreadWhenClosedThenLoadsAgain) {
  AdRig rig;
  rig.Start();
  Quorvel::AdMobModule& module = rig.module();
  // Starts as true so that the false expected later also proves the callback ran.
  bool loadedWhenCalledBack = true;
  rig.module().LoadInterstitialAd(AdCategory::InterstitialNext, [&](AdCategory c, bool) {
    loadedWhenCalledBack = module.IsInterstitialAdLoaded(c);
  });
  rig.Settle();
  rig.Fire(kInterstitialUnit, "loaded");
  EXPECT_FALSE(loadedWhenCalledBack) << "the bridge marks it loaded after the module's handlers";
  EXPECT_TRUE(module.IsInterstitialAdLoaded(AdCategory::InterstitialNext));

  std::vector<std::pair<bool, bool>> shown;  // (result, on the main thread)
  // Cleared after the first load, so the one loadAd expected at the end can come from the close
  // alone.
  ClearCallLog();
  module.ShowInterstitialAd(AdCategory::InterstitialNext, [&](AdCategory, bool ok) {
    shown.emplace_back(ok, std::this_thread::get_id() == rig.mainThread());
  });
  rig.Settle();
  EXPECT_EQ(CallsOf("InterstitialAd.show"), std::vector<std::string>{"InterstitialAd.show(unit/interstitial-next) @ui-thread"});
  rig.Fire(kInterstitialUnit, "opened");
  rig.Fire(kInterstitialUnit, "closed");
  // The close is queued for the main thread, so the show callback stays pending until Settle runs
  // a frame.
  EXPECT_TRUE(shown.empty());
  rig.Settle();
  EXPECT_EQ(shown, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_FALSE(module.IsInterstitialAdLoaded(AdCategory::InterstitialNext));
  EXPECT_EQ(CallsOf("InterstitialAd.loadAd").size(), 1u);
}

TEST(AdMobModule, ARewardedVideoCallsBackShownAndWhetherItWasRewarded) {
  AdRig rig;
  rig.Start();
  Quorvel::AdMobModule& module = rig.module();
  std::vector<std::string> results;
  // Each call adds one entry built from the two flags, such as "shown rewarded" for (true, true)
  // or "not shown" for (false, false).
  auto show = [&] {
    module.ShowRewardBasedVideoAd(AdCategory::VideoHint, [&](AdCategory, bool shown, bool rewarded) {
      results.push_back(std::string(shown ? "shown" : "not shown") + (rewarded ? " rewarded" : ""));
    });
  };

  // Nothing loaded yet: at once (false, false), and a load five seconds on.
  ClearCallLog();
  show();
  EXPECT_EQ(results, std::vector<std::string>{"not shown"});
  rig.driver().StepSeconds(5.2);
  rig.Settle();
  EXPECT_EQ(CallsOf("RewardedVideoAd.loadAd").size(), 1u);

  // The second round fires no "rewarded", which checks that the first round's reward doesn't carry
  // over. Each round fires "loaded" first, since a show with no loaded ad calls back false at
  // once.
  for (const bool watched : {true, false}) {
    rig.Fire(kVideoUnit, "loaded");
    show();
    rig.Settle();
    // While it shows, no other load starts.
    std::vector<bool> loadWhileShowing;
    module.LoadRewardBasedVideoAd(AdCategory::VideoHint, [&](AdCategory, bool ok) { loadWhileShowing.push_back(ok); });
    EXPECT_EQ(loadWhileShowing, std::vector<bool>{false});
    rig.Fire(kVideoUnit, "opened");
    if (watched) rig.Fire(kVideoUnit, "rewarded");
    rig.Fire(kVideoUnit, "closed");
    rig.Settle();
  }
  EXPECT_EQ(results, (std::vector<std::string>{"not shown", "shown rewarded", "shown"}));
  EXPECT_EQ(CallsOf("RewardedVideoAd.show").size(), 2u);
  // One load follows the refused show and one follows each of the two closes: 1 + 2 = 3. A load
  // started while showing would make it more.
  EXPECT_EQ(CallsOf("RewardedVideoAd.loadAd").size(), 3u) << "each close loads the next";
}

// Each DisableAds needs its own EnableAds. The interstitial is switched off by category and again
// by type, so EnableAds by type leaves it off and EnableAds by category brings it back.
TEST(AdMobModule, APlacementSwitchedOffTwiceNeedsTwoSwitchesOnAndABannerSwitchedOffByTypeHides) {
  AdRig rig;
  rig.Start();
  Quorvel::AdMobModule& module = rig.module();
  // Loaded before it is switched off, so the later checks show that switching off masks the loaded
  // state and doesn't discard it.
  rig.Fire(kInterstitialUnit, "loaded");
  module.DisableAds(std::vector<AdCategory>{AdCategory::InterstitialNext});
  module.DisableAds(std::vector<AdType>{AdType::Interstitial, AdType::BannerView});
  EXPECT_FALSE(module.IsInterstitialAdLoaded(AdCategory::InterstitialNext));
  std::vector<bool> results;
  module.LoadBannerAd(AdCategory::BannerFooter, [&](AdCategory, bool ok) { results.push_back(ok); });
  module.ShowInterstitialAd(AdCategory::InterstitialNext, [&](AdCategory, bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<bool>{false, false}));

  module.EnableAds(std::vector<AdType>{AdType::Interstitial});
  EXPECT_FALSE(module.IsInterstitialAdLoaded(AdCategory::InterstitialNext));
  module.EnableAds(std::vector<AdCategory>{AdCategory::InterstitialNext});
  EXPECT_TRUE(module.IsInterstitialAdLoaded(AdCategory::InterstitialNext));

  ClearCallLog();
  module.ShowBannerAd(AdCategory::BannerFooter);
  rig.Settle();
  EXPECT_TRUE(CallsOf("setVisibility(0)").empty()) << "the banners are still switched off";
  module.EnableAds(std::vector<AdType>{AdType::BannerView});
  module.ShowBannerAd(AdCategory::BannerFooter);
  rig.Settle();
  // Exactly one entry: the show made while the banners were off isn't replayed once they are back
  // on.
  EXPECT_EQ(CallsOf("setVisibility(0)"), std::vector<std::string>{"AdView.setVisibility(0) @ui-thread"});
}

TEST(AdMobModule, TwoBannerLoadsShareOneCallbackSlotSoOnlyTheSecondIsCalled) {
  AdRig rig;
  rig.Start();
  std::vector<std::string> results;
  rig.module().LoadBannerAd(AdCategory::BannerFooter, [&](AdCategory, bool) { results.push_back("first"); });
  // This replaces the footer's callback even though it names another placement. The footer's
  // "loaded" then calls it with BannerFooter and empties the slot, so the rectangle's "loaded"
  // finds nothing to call.
  rig.module().LoadBannerAd(AdCategory::RectangleClear, [&](AdCategory c, bool ok) {
    results.push_back(std::string("second ") + (c == AdCategory::BannerFooter ? "footer " : "rectangle ") + (ok ? "ok" : "failed"));
  });
  rig.Settle();
  rig.Fire(kBannerUnit, "loaded");
  rig.Fire(kRectangleUnit, "loaded");
  EXPECT_EQ(results, std::vector<std::string>{"second footer ok"});
}

TEST(AdMobModule, ABannerStaysHiddenWhenLoadedAndMovesToWhereItIsPut) {
  AdRig rig;
  rig.Start();
  rig.Fire(kBannerUnit, "loaded");
  rig.Settle();
  const java_bridge::JavaObject view = rig.module().bannerDict.at(AdCategory::BannerFooter)->jAdView;
  EXPECT_EQ(view.Call<int>("getVisibility"), 8);

  ClearCallLog();
  rig.module().SetBannerAdPosition(AdCategory::BannerFooter, Quorvel::BannerAdPosition::BottomRight);
  // Density 2 on the stand-in: 10.3 dp is 21 px, 20 dp is 40.
  rig.module().SetBannerAdPosition(AdCategory::BannerFooter, 10, 20);
  rig.Settle();
  // Gravity joins Android's edge flags: 80 bottom | 5 right = 85, and 48 top | 3 left = 51. The
  // second call's 10 and 20 dp become margins of 20 and 40 px at density 2, and -2 is
  // WRAP_CONTENT.
  EXPECT_EQ(CallsOf("setLayoutParams"),
            (std::vector<std::string>{"AdView.setLayoutParams(FrameLayout.LayoutParams(-2,-2,gravity=85,margins=0,0,0,0)) @ui-thread",
                                      "AdView.setLayoutParams(FrameLayout.LayoutParams(-2,-2,gravity=51,margins=20,40,0,0)) @ui-thread"}));
  EXPECT_THROW(rig.module().SetBannerAdPosition(AdCategory::InterstitialForeground, Quorvel::BannerAdPosition::Top),
               std::out_of_range);
}

TEST(AdMobModule, NendAddsItsVideoExtrasToInterstitialRequestsOnly) {
  AdRig rig;
  // Two mediation classes run together here, so the checks also show that the Vungle one adds
  // nothing to video or banner requests.
  rig.Start(AdConfigJson({"Quorvel::AdMobNendModule", "Quorvel::AdMobVungleInitialize"}));
  const auto interstitial = CallsOf("InterstitialAd.loadAd");
  ASSERT_EQ(interstitial.size(), 1u);
  EXPECT_NE(interstitial[0].find("NendAdapter=Bundle{interstitialType=TYPE_VIDEO}"), std::string::npos) << interstitial[0];
  EXPECT_NE(CallsOf("RewardedVideoAd.loadAd")[0].find("AdRequest[]"), std::string::npos);
  EXPECT_NE(CallsOf("AdView.loadAd")[0].find("AdRequest[]"), std::string::npos);
}

// A mediation module that writes down what reaches it.
class RecordingMediation : public Quorvel::AdMobMediationModule {
 public:
  // Static because the instance is made through the registry's factory, which leaves the test no
  // pointer to it. It has no lock and the UI thread writes to it, so read it after Settle; it also
  // outlives a rig, so clear it before use.
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  void OnInitialize() override { Heard().push_back("initialize"); }
  void OnPause() override { Heard().push_back("pause"); }
  void OnResume() override { Heard().push_back("resume"); }
  void OnQuit() override { Heard().push_back("quit"); }
  // Extras go in before the request is built, so a builder is expected here; anything else adds a
  // suffix that breaks the comparison in the test.
  void RegisterAdNetworkExtras(const java_bridge::JavaObject& request, AdType adType) override {
    Heard().push_back("extras " + std::to_string(static_cast<int>(adType)) + " on " + JavaThreadName() +
                      (request.className() == "com/google/android/gms/ads/AdRequest$Builder" ? "" : " (not a builder)"));
  }
};

TEST(AdMobModule, MediationModulesComeFromTheRegistryAndHearTheAppsPauseResumeQuitAndEveryRequest) {
  Quorvel::AdMobMediationRegistry::Register("Test::RecordingMediation", [] { return std::make_unique<RecordingMediation>(); });
  RecordingMediation::Heard().clear();
  AdRig rig;
  rig.Start(AdConfigJson({"Test::RecordingMediation"}));
  rig.module().OnPause();
  rig.module().OnResume();
  rig.module().OnQuit();
  // One extras entry for each placement that loads by itself; the rectangle makes no request, so
  // there is no second "extras 0".
  EXPECT_EQ(RecordingMediation::Heard(),
            (std::vector<std::string>{"initialize", "extras 0 on ui-thread", "extras 1 on ui-thread", "extras 2 on ui-thread",
                                      "pause", "resume", "quit"}));
}

TEST(AdMobModule, AnUnknownMediationClassOrCategoryEndsTheStartThere) {
  {
    AdRig rig;
    EXPECT_THROW(rig.Start(AdConfigJson({"Quorvel::AdMobNoSuchNetwork"})), std::invalid_argument);
    // Mediation classes are resolved before placements are built, so the throw comes before the
    // first banner.
    EXPECT_TRUE(CallsOf("AdView()").empty());
  }
  {
    AdRig rig;
    // The extra unit follows the four regular ones, so both banners exist by the time its category
    // is rejected. The new rig cleared the log, so the first block's calls don't count.
    EXPECT_THROW(rig.Start(AdConfigJson({}, R"({"Category": "Footer", "AdUnitId": "x", "AdType": "BannerView"})")),
                 std::invalid_argument);
    EXPECT_EQ(CallsOf("AdView()").size(), 2u) << "the placements before it were made";
  }
}

TEST(AdMobModule, TenThousandEventsFromOneCallbackThreadLeakNoReference) {
  AdRig rig;
  rig.Start();
  std::atomic<int> rewards = 0;
  std::atomic<int> failures = 0;
  rig.module().GetRewardBasedVideoAdListener(AdCategory::VideoHint)->OnAdRewarded.Add([&](AdCategory) { ++rewards; });
  rig.module().GetBannerAdListener(AdCategory::BannerFooter)->OnAdFailedToLoad.Add([&](AdCategory, const std::string&) { ++failures; });

  rig.Fire(kVideoUnit, "rewarded", 0, 10000);
  rig.Fire(kBannerUnit, "failed", 2, 10000);

  // No Settle is needed: these events run their handlers directly, and Fire returns after the last
  // of them.
  EXPECT_EQ(rewards, 10000);
  EXPECT_EQ(failures, 10000);
  // Garbage collection decides when an item goes, so a few may remain. The bound of 100 still
  // fails if each of the 10000 rewards kept a reference.
  EXPECT_LT(java_bridge::JavaClass::Find("standin/AdSdk").CallStatic<int>("liveRewardItems"), 100);
  EXPECT_TRUE(TakeJniWarnings().empty());
}

}  // namespace
}  // namespace android_test
