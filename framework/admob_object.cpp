/*
 * Chooses the SDK that serves ads and builds the scene object that uses it. An installed SDK takes
 * precedence over the shared local service, and the object's ad units and keyword are copied from
 * the app configuration while it is being set up.
 */
#include "framework/admob_object.h"

#include "framework/config/app_config.h"
#include "platform/services/local_ad_service.h"
#include "progress/localization_manager.h"

namespace framework {
namespace {

// How often an interstitial request shows one (no screen asks for them yet).
constexpr int kInterstitialEvery = 3;

MobileAds*& Installed() {
  static MobileAds* installed = nullptr;
  return installed;
}

std::string AdUnitOf(const Quorvel::AppConfig* config, Quorvel::AdCategory category) {
  if (!config) return {};
  // The first unit of the category wins; with no match, or no configuration, the id is empty.
  for (const Quorvel::AdMobAdUnitConfig& unit : config->AdMob.Current().AdUnitList)
    if (Quorvel::ParseAdCategory(unit.Category) == category) return unit.AdUnitId;
  return {};
}

}  // namespace

MobileAds& CurrentMobileAds() {
  if (MobileAds* sdk = Installed()) return *sdk;
  services::LocalAdService& local = services::LocalAdService::Shared();
  // Set on every fallback, so the service has its text lookup before a caller receives it.
  local.SetTextLookup(&progress::LocalizationManager::TextOrKey);
  return local;
}

void InstallMobileAds(MobileAds* sdk) { Installed() = sdk; }

Admobs* AddAdmobObject(engine::World& world) {
  const Quorvel::AppConfig* config = Quorvel::AppConfig::Instance();
  engine::GameObject* go = world.CreateObject(Admobs::kObjectName);
  return go->AddComponentWith<Admobs>([config](Admobs& ads) {
    ads.banner_adid_android = AdUnitOf(config, Quorvel::AdCategory::BannerFooter);
    ads.inter_adid_android = AdUnitOf(config, Quorvel::AdCategory::InterstitialNext);
    ads.reward_adid_android = AdUnitOf(config, Quorvel::AdCategory::VideoHint);
    ads.requestKeyword = config ? config->AdMob.RequestKeyword : std::string();
    ads.timerset = kInterstitialEvery;
  });
}

}  // namespace framework
