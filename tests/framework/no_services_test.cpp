// With no ad or push service chosen at start-up, the framework says so instead of reaching a
// platform of its own.
#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/admob_object.h"
#include "framework/config/app_config.h"
#include "framework/one_signal_module.h"
#include "framework/push_backend.h"

namespace framework {
namespace {

class NoServicesChosen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears a choice that another test in the same process may have left, for ads and for push
    // alike.
    InstallMobileAds(nullptr);
    UsePushBackend(nullptr);
    engine::Log::SetQuiet(true);
    engine::Log::StartCapture();
  }
  void TearDown() override {
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
  }
};

TEST_F(NoServicesChosen, EveryAdLoadFailsSayingSo) {
  MobileAds& ads = CurrentMobileAds();
  std::string failed, notShown;
  auto rewarded = ads.CreateRewarded("video");
  // Set before Load, because the failures are reported during the calls themselves; there is no
  // frame to step here.
  rewarded->events.onFailedToLoad = [&](const AdError& e) { failed = e.message; };
  rewarded->events.onFailedToShow = [&](const AdError& e) { notShown = e.message; };
  rewarded->Load({});
  rewarded->Show();
  EXPECT_FALSE(rewarded->IsLoaded());
  EXPECT_EQ(failed, "no ad service was chosen at start-up");
  EXPECT_EQ(notShown, failed);
  auto interstitial = ads.CreateInterstitial("next");
  // No handler is set on this one, so Load also has to cope with nobody listening.
  interstitial->Load({});
  EXPECT_FALSE(interstitial->IsLoaded());
}

TEST_F(NoServicesChosen, PushStaysOffAndTheLogSaysWhy) {
  engine::Resources::SetRoots({build_settings::kSourceResources});
  // The cached configuration is dropped so that it is read from the roots just set, and again at
  // the end so that later tests do not inherit it.
  Quorvel::AppConfig::Discard();
  Quorvel::OneSignalModule().OnInitialize();
  EXPECT_TRUE(engine::Log::WasLogged("no push service was chosen at start-up; push notifications stay off"));
  Quorvel::AppConfig::Discard();
}

}  // namespace
}  // namespace framework
