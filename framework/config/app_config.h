#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/config/app_config_records.h"

namespace Quorvel {

// The asset's text is not an app configuration; what names the member at fault.
class AppConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The app's service configuration, loaded once from the resource "AppConfig".
class AppConfig {
 public:
  AdManagerConfig AdManager;
  AppsFlyerConfig AppsFlyer;
  GoogleAnalyticsConfig GoogleAnalytics;
  OneSignalConfig OneSignal;
  AdMobConfig AdMob;
  AdMobAppLovinConfig AdMobAppLovin;
  AdMobVungleConfig AdMobVungle;
  GameServicesConfig GameServices;
  StoreConfig Store;
  LocalAdsConfig LocalAds;

  // Return the loaded asset, loading it on first use; nullptr when the
  // resource is missing or is not an app configuration (the next call tries again).
  static AppConfig* Instance();
  // Return Instance; throws std::runtime_error when there is none.
  static AppConfig& Require();
  // Forget the loaded asset, so the next Instance loads it again.
  static void Discard();

  // Return the configuration written in text; throws AppConfigError when a
  // member has the wrong form. Members left out keep their defaults.
  static AppConfig Parse(std::string_view text);

 private:
  static inline std::unique_ptr<AppConfig> _instance;
};

}  // namespace Quorvel
