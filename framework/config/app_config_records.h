// The records of the app configuration asset. A field the asset leaves out
// keeps the default written here (empty when none is written).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/config/ad_types.h"

namespace Quorvel {

struct InterstitialAdOnResumeConfig {
  bool Enable = false;
  std::string Category;  // an AdCategory name
  float MinIntervalTimeSec = 30;
  float LoadingTimeSec = 0.7f;
};

struct AdManagerConfig {
  bool AudioMute = true;
  InterstitialAdOnResumeConfig InterstitialAdOnResume;
};

struct AppsFlyerConfig {
  std::string DevKey;
  std::string IOSAppID;
};

struct GoogleAnalyticsConfigPlatform {
  std::string TrackingCode;
};

struct GoogleAnalyticsConfig {
  GoogleAnalyticsConfigPlatform IOS;
  GoogleAnalyticsConfigPlatform Android;
};

struct OneSignalConfigiOS {
  std::string AppID;
};

struct OneSignalConfigAndroid {
  std::string AppID;
  std::string GoogleProjectNumber;  // the sender number of the Android push channel
};

struct OneSignalConfig {
  OneSignalConfigiOS IOS;
  OneSignalConfigAndroid Android;
};

struct AdMobAdUnitConfig {
  std::string Category;  // an AdCategory name, parsed by exact name
  std::string AdUnitId;
  Quorvel::AdType AdType = Quorvel::AdType::BannerView;
  BannerAdSize AdSize = BannerAdSize::Size_320x50;
  bool AutoLoad = true;
};

struct AdMobConfigPlatform {
  std::string AppId;
  std::vector<AdMobAdUnitConfig> AdUnitList;
};

struct AdMobConfig {
  AdMobConfigPlatform IOS;
  AdMobConfigPlatform Android;
  // Full class names of the mediation modules made at start.
  std::vector<std::string> AdMobModuleClassNameList;
  // The one keyword every ad request of the game's ad controller carries.
  std::string RequestKeyword;

  // The settings of the platform the app runs on: Android.
  const AdMobConfigPlatform& Current() const { return Android; }
};

// Our desktop stand-in for the ads SDK: whether its ads fill ("ok"), find
// no ad ("nofill") or fail ("error"), how long a load takes, and how long a
// rewarded video plays before it earns its reward.
struct LocalAdsConfig {
  std::string Fill = "ok";
  float LoadDelaySec = 0.5f;
  float VideoSeconds = 5;
};

struct AdMobAppLovinConfig {
  std::string SdkKey;
};

struct AdMobVungleConfigPlatform {
  std::vector<std::string> PlacementID;
};

struct AdMobVungleConfig {
  AdMobVungleConfigPlatform IOS;
  AdMobVungleConfigPlatform Android;
};

// A leaderboard as the game services know it. NameJa is its name for a
// Japanese screen; an asset without one gives Name there too.
struct GameServicesLeaderboardConfig {
  std::string Id;
  std::string Name;
  std::string NameJa;
  std::int64_t MaxScore = 0;
};

// An achievement as the game services know it; Steps 0 is unlocked at once,
// more makes it incremental. NameJa as for a leaderboard.
struct GameServicesAchievementConfig {
  std::string Id;
  std::string Name;
  std::string NameJa;
  int Steps = 0;
};

struct GameServicesConfig {
  // The game's id table: constant name -> platform id.
  std::map<std::string, std::string> Ids;
  std::string IOSLeaderboardId;
  // What the services' console defines; our local services serve these.
  std::vector<GameServicesLeaderboardConfig> Leaderboards;
  std::vector<GameServicesAchievementConfig> Achievements;
};

// Store addresses: the app's own page and the page where it is reviewed.
struct StoreConfig {
  std::string AndroidAppPage;
  std::string IOSAppPage;
  std::string AndroidReview;
  std::string IOSReview;
};

}  // namespace Quorvel
