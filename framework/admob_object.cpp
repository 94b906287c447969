/*
 * Supplies the ad SDK used by the game's ad controllers and builds the scene object that holds
 * one. The installed SDK sits in a single process-wide slot; while that is null, callers get a
 * substitute whose loads report failure, so they need no null checks. AddAdmobObject copies the ad
 * unit ids and the request keyword from the configuration into the controller.
 */
#include "framework/admob_object.h"

#include "engine/log.h"
#include "framework/config/app_config.h"

namespace framework {
namespace {

// How often an interstitial request shows one (no screen asks for them yet).
constexpr int kInterstitialEvery = 3;

MobileAds*& Installed() {
  static MobileAds* installed = nullptr;
  return installed;
}

constexpr const char* kNoAdService = "no ad service was chosen at start-up";

// Every load fails, saying why, so the screens tell the player no video can be shown.
template <class Ad>
struct NoAd : Ad {
  void Load(const AdRequest&) override {
    // Reports from inside Load, so the handlers must be set before it is called. The base class
    // depends on Ad, so events is found only through this->.
    if (this->events.onFailedToLoad) this->events.onFailedToLoad(AdError{kNoAdService});
  }
  void Destroy() override {}
};
struct NoBanner : NoAd<BannerAd> {
  void Show() override {}
  void Hide() override {}
};
struct NoInterstitial : NoAd<InterstitialAd> {
  bool IsLoaded() const override { return false; }
  void Show() override {}
};
struct NoRewarded : NoAd<RewardedAd> {
  bool IsLoaded() const override { return false; }
  void Show() override {
    if (events.onFailedToShow) events.onFailedToShow(AdError{kNoAdService});
  }
};

// The SDK while start-up chose none (a test of a screen alone, a platform without ads).
class NoMobileAds : public MobileAds {
 public:
  void SetiOSAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const RequestConfiguration&) override {}
  // Completes within the call, so work that waits for initialization still goes ahead and its
  // loads then report the failure.
  void Initialize(std::function<void()> onComplete) override {
    engine::Log::Warn(kNoAdService);
    if (onComplete) onComplete();
  }
  long SubscribeAppState(std::function<void(AppState)>) override { return 0; }
  void UnsubscribeAppState(long) override {}
  std::shared_ptr<BannerAd> CreateBanner(const std::string&, AdSize, AdPosition) override {
    return std::make_shared<NoBanner>();
  }
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
    return std::make_shared<NoInterstitial>();
  }
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string&) override { return std::make_shared<NoRewarded>(); }
};

// The first unit whose category matches wins; with no configuration or no match the id is empty.
std::string AdUnitOf(const Quorvel::AppConfig* config, Quorvel::AdCategory category) {
  if (!config) return {};
  for (const Quorvel::AdMobAdUnitConfig& unit : config->AdMob.Current().AdUnitList)
    if (Quorvel::ParseAdCategory(unit.Category) == category) return unit.AdUnitId;
  return {};
}

}  // namespace

// The slot is read on each call, so an SDK installed later is used from the next call on. The
// substitute is static, so a reference to it stays valid after the return.
MobileAds& CurrentMobileAds() {
  static NoMobileAds none;
  if (MobileAds* sdk = Installed()) return *sdk;
  return none;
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
    // Start falls back on this when no countdown is stored. With 3, the count goes 2, 1, 0, so the
    // third ShowAds call that finds an ad loaded shows it.
    ads.timerset = kInterstitialEvery;
  });
}

}  // namespace framework
