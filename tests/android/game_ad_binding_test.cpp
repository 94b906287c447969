// AdMobModule's binding to the game ad controller on the scene object "Admob".
#include <gtest/gtest.h>

#include "engine/log.h"
#include "framework/admobs.h"
#include "framework/mobile_ads.h"
#include "tests/android/ad_rig.h"
#include "tests/android/jvm_environment.h"

namespace android_test {
namespace {

using Quorvel::AdCategory;

// An ads SDK whose ads are loaded at once and write down what is asked of them.
class RecordingSdk : public framework::MobileAds {
 public:
  // One log for the SDK and all the ads it hands out, so requests and shows stand in the order
  // they happened. The ads hold a reference to it and must not be used after the SDK is gone.
  std::vector<std::string> asked;

  void SetiOSAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const framework::RequestConfiguration&) override {}
  // The completion callback is never run, so the requests the test expects cannot depend on it.
  void Initialize(std::function<void()>) override {}
  long SubscribeAppState(std::function<void(framework::AppState)>) override { return 1; }
  void UnsubscribeAppState(long) override {}
  // No test here shows a banner through this SDK, so there is no banner to hand out.
  std::shared_ptr<framework::BannerAd> CreateBanner(const std::string&, framework::AdSize, framework::AdPosition) override {
    return nullptr;
  }
  std::shared_ptr<framework::InterstitialAd> CreateInterstitial(const std::string& unit) override {
    asked.push_back("interstitial " + unit);
    return std::make_shared<Interstitial>(asked);
  }
  std::shared_ptr<framework::RewardedAd> CreateRewarded(const std::string& unit) override {
    asked.push_back("video " + unit);
    return std::make_shared<Video>(asked);
  }

 private:
  struct Interstitial : framework::InterstitialAd {
    explicit Interstitial(std::vector<std::string>& log) : log(log) {}
    std::vector<std::string>& log;
    void Load(const framework::AdRequest&) override {}
    // Loaded from the start although Load does nothing, so a show can go ahead without waiting for
    // a load event.
    bool IsLoaded() const override { return true; }
    void Show() override { log.push_back("interstitial shown"); }
    void Destroy() override {}
  };
  struct Video : framework::RewardedAd {
    explicit Video(std::vector<std::string>& log) : log(log) {}
    std::vector<std::string>& log;
    void Load(const framework::AdRequest&) override {}
    bool IsLoaded() const override { return true; }
    void Show() override { log.push_back("video shown"); }
    void Destroy() override {}
  };
};

TEST(AdMobModuleBinding, StartAsksTheGameControllerForItsAdsAndTheShowsGoThroughItFirst) {
  RecordingSdk sdk;  // outlives the world, whose controller unsubscribes from it at the end
  AdRig rig;
  // The module finds the controller by the name of its scene object, so the object must carry
  // kObjectName.
  rig.driver().world().CreateObject(framework::Admobs::kObjectName)->AddComponentWith<framework::Admobs>([&](framework::Admobs& a) {
    a.sdk = &sdk;
    a.timerset = 1;
    a.inter_adid_android = "game/interstitial";
    a.reward_adid_android = "game/video";
  });
  // The world takes one step before the module starts, so the controller is already in the scene
  // when the module looks for it.
  rig.driver().Step();
  engine::Log::SetQuiet(true);
  rig.Start();
  // An ASSERT, as without the binding none of the later expectations would mean anything.
  ASSERT_NE(rig.module().admob, nullptr);
  EXPECT_EQ(sdk.asked, (std::vector<std::string>{"interstitial game/interstitial", "video game/video"}));

  std::vector<std::string> results;
  rig.module().ShowInterstitialAd(AdCategory::InterstitialNext, [&](AdCategory, bool ok) { results.push_back(ok ? "shown" : "not shown"); });
  // The two flags are ignored: the test expects only that the callback comes, whatever the outcome
  // it carries.
  rig.module().ShowRewardBasedVideoAd(AdCategory::VideoHint, [&](AdCategory, bool, bool) { results.push_back("video called back"); });
  engine::Log::SetQuiet(false);
  // The first two entries are the requests checked above, so the comparison starts at index 2 and
  // covers just the shows, in the order of the calls.
  EXPECT_EQ(std::vector<std::string>(sdk.asked.begin() + 2, sdk.asked.end()),
            (std::vector<std::string>{"interstitial shown", "video shown"}));
  // The module's own placements had nothing loaded.
  EXPECT_EQ(results, (std::vector<std::string>{"not shown", "video called back"}));
}

TEST(AdMobModuleBinding, ASceneWithoutTheGameControllerStillGetsTheModulesOwnAds) {
  AdRig rig;
  engine::Log::SetQuiet(true);
  // Capture has to begin before Start, because the message about the missing controller is written
  // while the module starts.
  engine::Log::StartCapture();
  rig.Start();
  EXPECT_EQ(rig.module().admob, nullptr);
  EXPECT_TRUE(engine::Log::WasLogged("AdMobModule: no game ad controller on a scene object named \"Admob\""));
  engine::Log::StopCapture();
  engine::Log::SetQuiet(false);
  // A null callback is allowed here: the show has to get through with nobody to answer.
  rig.module().ShowRewardBasedVideoAd(AdCategory::VideoHint, nullptr);
  // With no game controller in the scene, this load can come only from the module's own
  // placements. CallsOf matches by substring, so the arguments and the thread in the entry do not
  // matter.
  EXPECT_EQ(CallsOf("InterstitialAd.loadAd").size(), 1u);
}

}  // namespace
}  // namespace android_test
