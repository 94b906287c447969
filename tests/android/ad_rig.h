// A world, a configuration and an AdMobModule over the stand-in ads SDK,
// with the means to make the SDK report events and let the threads settle.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless_driver.h"
#include "platform/android/ads/admob_module.h"
#include "tests/support/temp_folder.h"

namespace android_test {

// The ad units of the rig's configuration.
inline constexpr const char* kBannerUnit = "unit/banner-footer";
inline constexpr const char* kRectangleUnit = "unit/rectangle-clear";
inline constexpr const char* kInterstitialUnit = "unit/interstitial-next";
inline constexpr const char* kVideoUnit = "unit/video-hint";

// A configuration with a bottom banner, a rectangle that does not load by
// itself, an interstitial and a rewarded video, and the given mediation classes.
std::string AdConfigJson(const std::vector<std::string>& mediation = {"Quorvel::AdMobAppLovinInitialize"},
                         const std::string& extraUnit = "");

class AdRig {
 public:
  AdRig();
  ~AdRig();

  // Make the module from configJson and run its OnInitialize; waits for the UI thread.
  void Start(const std::string& configJson = AdConfigJson());
  // Make the SDK report event of the ad of adUnitId, count times, from its own thread.
  void Fire(const std::string& adUnitId, const std::string& event, int errorCode = 0, int count = 1);
  // Let the UI thread and one main-thread frame run what is due.
  void Settle();

  Quorvel::AdMobModule& module() { return *module_; }
  engine::HeadlessDriver& driver() { return driver_; }
  std::thread::id mainThread() const { return mainThread_; }

 private:
  TempFolder resources_{"android_ads"};
  engine::HeadlessDriver driver_;
  std::unique_ptr<Quorvel::AdMobModule> module_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace android_test
