// Mediation networks: each adds its own settings to every ad request.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/config/ad_types.h"
#include "platform/android/bridge/java_object.h"

namespace Quorvel {

class AdMobMediationModule {
 public:
  virtual ~AdMobMediationModule() = default;
  virtual void OnInitialize() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnQuit() = 0;
  // Add the network's extras to adRequest, the SDK's request builder before it is built.
  virtual void RegisterAdNetworkExtras(const java_bridge::JavaObject& adRequest, AdType adType) = 0;
};

// Interstitials of the nend network play as videos.
class AdMobNendModule : public AdMobMediationModule {
 public:
  void OnInitialize() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
  void RegisterAdNetworkExtras(const java_bridge::JavaObject& adRequest, AdType adType) override;
};

// The Vungle network needs nothing of its own.
class AdMobVungleInitialize : public AdMobMediationModule {
 public:
  void OnInitialize() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
  void RegisterAdNetworkExtras(const java_bridge::JavaObject&, AdType) override {}
};

// The AppLovin network's SDK is started with the activity.
class AdMobAppLovinInitialize : public AdMobMediationModule {
 public:
  void OnInitialize() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
  void RegisterAdNetworkExtras(const java_bridge::JavaObject&, AdType) override {}
};

// The app's mediation classes by full name ("Quorvel::AdMobNendModule").
class AdMobMediationRegistry {
 public:
  using Factory = std::function<std::unique_ptr<AdMobMediationModule>()>;
  // Return a new module of the class fullName; throws std::invalid_argument for a name it does not know.
  static std::unique_ptr<AdMobMediationModule> Create(const std::string& fullName);
  // Let fullName make modules with factory (a later call replaces an earlier one).
  static void Register(const std::string& fullName, Factory factory);

 private:
  static std::map<std::string, Factory>& Factories();
};

}  // namespace Quorvel
