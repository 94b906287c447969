/*
 * Adds network-specific settings to ad requests and makes the mediation modules by name. The
 * registry maps a full class name to a factory, and the ad module creates one module per
 * configured name and then initializes it. While a request is being built, each module is handed
 * the open builder and may attach its extras. Of the modules here, one adds extras, one starts its
 * network's SDK, and one does neither.
 */
#include "platform/android/ads/admob_mediation_module.h"

#include <stdexcept>

#include "platform/android/ads/ad_sdk_classes.h"
#include "platform/android/bridge/current_activity.h"

namespace Quorvel {

using java_bridge::JavaClass;
using java_bridge::JavaObject;
namespace classes = android_classes;

void AdMobNendModule::RegisterAdNetworkExtras(const JavaObject& adRequest, AdType adType) {
  // Other ad types leave the builder as it was.
  if (adType != AdType::Interstitial) return;
  // Requests are built on the UI thread already, where this runs at once.
  java_bridge::RunOnUiThread([adRequest] {
    const JavaObject video =
        JavaClass::Find(classes::kNendInterstitialType).GetStaticObject("TYPE_VIDEO", classes::kNendInterstitialType);
    const JavaObject extras = JavaClass::Find(classes::kNendExtrasBundleBuilder)
                                  .New()
                                  .CallObject("setInterstitialType", classes::kNendExtrasBundleBuilder, video)
                                  .CallObject("build", classes::kBundle);
    // The SDK matches a bundle to its network by the adapter's class, so the class object is
    // passed beside the extras.
    adRequest.CallObject("addNetworkExtrasBundle", classes::kAdRequestBuilder,
                         JavaClass::Find(classes::kNendAdapter).object(), extras);
  });
}

void AdMobAppLovinInitialize::OnInitialize() {
  JavaClass::Find(classes::kAppLovinSdk)
      .CallStatic<void>("initializeSdk", java_bridge::CurrentActivity().As(classes::kContext));
}

std::map<std::string, AdMobMediationRegistry::Factory>& AdMobMediationRegistry::Factories() {
  // A function-local static is built on first use, so Register can be called from another file's
  // static initializer without finding the map unbuilt.
  static std::map<std::string, Factory> factories = {
      {"Quorvel::AdMobNendModule", [] { return std::make_unique<AdMobNendModule>(); }},
      {"Quorvel::AdMobVungleInitialize", [] { return std::make_unique<AdMobVungleInitialize>(); }},
      {"Quorvel::AdMobAppLovinInitialize", [] { return std::make_unique<AdMobAppLovinInitialize>(); }},
  };
  return factories;
}

std::unique_ptr<AdMobMediationModule> AdMobMediationRegistry::Create(const std::string& fullName) {
  const auto found = Factories().find(fullName);
  // A misspelt name in the configuration ends here, before a null module can reach the list.
  if (found == Factories().end()) throw std::invalid_argument("no mediation module class " + fullName);
  return found->second();
}

void AdMobMediationRegistry::Register(const std::string& fullName, Factory factory) {
  Factories()[fullName] = std::move(factory);
}

}  // namespace Quorvel
