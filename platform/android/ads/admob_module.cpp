/*
 * Keeps an ad object and its listener for each configured category, and turns loads, shows and
 * retries into SDK calls with single-use callbacks. OnInitialize has to run first: it makes the
 * dispatcher Behaviour, then the mediation modules, then the placements that later calls look up.
 * A load or show parks its callback in a slot, and the listener event that ends the operation
 * takes it out and calls it. Events can arrive on SDK threads, so the slots are locked, the video
 * flags are atomic, and main-thread work passes through the behaviour's mailbox.
 */
#include "platform/android/ads/admob_module.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/config/app_config.h"

namespace Quorvel {

// On the main thread the action finishes before this returns; from another thread it waits in the
// mailbox for Update, so a caller must not rely on it having run.
void AdMobModule::AdMobModuleBehaviour::RunOnMainThread(std::function<void()> action) {
  if (std::this_thread::get_id() == mainThreadId) {
    action();
    return;
  }
  mailbox_.Post(std::move(action));
}

void AdMobModule::AdMobModuleBehaviour::StartRoutineOnMainThread(std::function<engine::Routine()> routine) {
  // Takes a function that makes the routine, not the routine itself, so the coroutine is also
  // created on the main thread. The lambdas passed in this class call a member coroutine that
  // copies its category and wait time, so nothing refers to their captures afterwards.
  RunOnMainThread([this, routine = std::move(routine)] { StartRoutine(routine()); });
}

void AdMobModule::AdMobModuleBehaviour::Update() {
  for (auto& action : mailbox_.TakeAll()) action();
}

AdMobModule::~AdMobModule() {
  // The world may already be gone at shutdown, or may have destroyed the component itself, so both
  // are checked before the host object is destroyed.
  engine::World* world = engine::World::CurrentOrNull();
  if (Behaviour && world && world->IsAlive(Behaviour)) world->Destroy(Behaviour->gameObject());
}

// Emptying the slot makes each callback fire at most once. The lock is released on return, before
// the caller invokes the callback, so a callback may start another load, which calls Put, without
// deadlocking on this non-recursive mutex.
template <class Callback>
Callback AdMobModule::Take(Callback& slot) {
  std::lock_guard lock(callbackMutex_);
  return std::exchange(slot, nullptr);
}

// Replaces whatever was pending. An empty callback is a valid value: Take then returns it and the
// caller's test skips the call.
template <class Callback>
void AdMobModule::Put(Callback& slot, Callback callback) {
  std::lock_guard lock(callbackMutex_);
  slot = std::move(callback);
}

bool AdMobModule::IsDisabled(AdCategory category) const {
  return std::find(disableAdCategories.begin(), disableAdCategories.end(), category) != disableAdCategories.end();
}

// A category without configuration counts as not reloading, where ConfigOf would throw; listener
// events can ask without handling an exception.
bool AdMobModule::AutoReloads(AdCategory category) const {
  const auto found = adUnitConfigDict.find(category);
  return found != adUnitConfigDict.end() && found->second.AutoLoad;
}

const AdMobAdUnitConfig& AdMobModule::ConfigOf(AdCategory category) const {
  const auto found = adUnitConfigDict.find(category);
  if (found == adUnitConfigDict.end())
    throw std::out_of_range("no ad placement is configured for category " + std::to_string(static_cast<int>(category)));
  // The reference points into adUnitConfigDict and stays valid while other categories are added,
  // since std::map does not move its entries.
  return found->second;
}

void AdMobModule::EnsureBehaviour() {
  engine::World& world = engine::World::Current();
  // A destroyed component leaves Behaviour non-null, hence the IsAlive test. The new component
  // records the constructing thread as the main thread, so this must be called from there.
  if (Behaviour && world.IsAlive(Behaviour)) return;
  engine::GameObject* host = world.CreateObject("~AdMobModuleBehaviour");
  world.DontDestroyOnLoad(host);
  Behaviour = host->AddComponent<AdMobModuleBehaviour>();
}

void AdMobModule::OnInitialize() {
  // Comes first because the automatic loads below already go through Behaviour.
  EnsureBehaviour();
  BindGameAdController();
  RequestGameInterstitialAndVideo();

  const AppConfig& config = AppConfig::Require();
  AdMobPlugin::Application::Initialize(config.AdMob.Android.AppId);
  // Modules are made before the placements because an automatic load builds its request with each
  // module's extras.
  for (const std::string& name : config.AdMob.AdMobModuleClassNameList) {
    mediationModuleList.push_back(AdMobMediationRegistry::Create(name));
    mediationModuleList.back()->OnInitialize();
  }
  for (const AdMobAdUnitConfig& unit : config.AdMob.Android.AdUnitList) {
    const std::optional<AdCategory> category = ParseAdCategory(unit.Category);
    if (!category) throw std::invalid_argument("the ad unit list names no ad category " + unit.Category);
    // Stored before the switch, since the Initialize methods read their settings back through
    // ConfigOf and throw when the entry is absent.
    adUnitConfigDict[*category] = unit;
    switch (unit.AdType) {
      case AdType::BannerView:
        InitializeBannerAd(*category, unit.AdSize);
        if (unit.AutoLoad) LoadBannerAd(*category, nullptr);
        break;
      case AdType::Interstitial:
        InitializeInterstitialAd(*category);
        if (unit.AutoLoad) LoadInterstitialAd(*category, nullptr);
        break;
      case AdType::RewardBasedVideo:
        InitializeRewarBasedVideoAd(*category);
        if (unit.AutoLoad) LoadRewardBasedVideoAd(*category, nullptr);
        break;
    }
  }
}

void AdMobModule::OnPause() {
  for (const auto& mediation : mediationModuleList) mediation->OnPause();
}

void AdMobModule::OnResume() {
  for (const auto& mediation : mediationModuleList) mediation->OnResume();
}

void AdMobModule::OnQuit() {
  for (const auto& mediation : mediationModuleList) mediation->OnQuit();
}

// Banners.

void AdMobModule::InitializeBannerAd(AdCategory category, BannerAdSize /*adSize: the configuration's is used*/) {
  const AdMobAdUnitConfig& config = ConfigOf(category);
  auto listener = std::make_unique<AdListener>();
  listener->OnAdLoaded.Add([this](AdCategory c) {
    // Load results are reported on whichever thread raises the event; nothing here moves them to
    // the main thread, unlike the results of a show.
    if (AdCallback done = Take(loadBannerCallback)) done(c, true);
  });
  listener->OnAdFailedToLoad.Add([this](AdCategory c, const std::string&) {
    if (AdCallback done = Take(loadBannerCallback)) done(c, false);
  });
  // The view gets a raw pointer to the listener, which moving the unique_ptr into the dictionary
  // does not change. On a second initialization the old view is replaced while its listener still
  // exists.
  bannerDict[category] = std::make_unique<AdMobPlugin::BannerView>(this, category, config, listener.get());
  bannerAdListenerDict[category] = std::move(listener);
}

void AdMobModule::LoadBannerAd(AdCategory category, AdCallback callback) {
  const auto banner = bannerDict.find(category);
  // A disabled or uninitialized banner is answered with false at once, before this call returns.
  if (IsDisabled(category) || banner == bannerDict.end()) {
    if (callback) callback(category, false);
    return;
  }
  // Parked before the load starts, so that even an immediate result finds its callback.
  Put(loadBannerCallback, std::move(callback));
  Behaviour->RunOnMainThread([view = banner->second.get()] { view->LoadAd(); });
}

void AdMobModule::ShowBannerAd(AdCategory category) {
  const auto banner = bannerDict.find(category);
  if (IsDisabled(category) || banner == bannerDict.end()) return;
  Behaviour->RunOnMainThread([view = banner->second.get()] { view->Show(); });
}

void AdMobModule::HideBannerAd(AdCategory category) {
  const auto banner = bannerDict.find(category);
  // Does not test IsDisabled, because DisableAds marks the category first and then calls this to
  // take the banner down.
  if (banner == bannerDict.end()) return;
  Behaviour->RunOnMainThread([view = banner->second.get()] { view->Hide(); });
}

AdListener* AdMobModule::GetBannerAdListener(AdCategory category) { return bannerAdListenerDict.at(category).get(); }

void AdMobModule::SetBannerAdPosition(AdCategory category, BannerAdPosition position) {
  // Called for its exception: an unconfigured category fails here with a message that carries its
  // number.
  ConfigOf(category);
  AdMobPlugin::BannerView* view = bannerDict.at(category).get();
  Behaviour->RunOnMainThread([view, position] { view->SetPosition(position); });
}

void AdMobModule::SetBannerAdPosition(AdCategory category, int x, int y) {
  AdMobPlugin::BannerView* view = bannerDict.at(category).get();
  Behaviour->RunOnMainThread([view, x, y] { view->SetPosition(x, y); });
}

// Interstitials.

void AdMobModule::InitializeInterstitialAd(AdCategory category) {
  const AdMobAdUnitConfig& config = ConfigOf(category);
  auto listener = std::make_unique<AdListener>();
  listener->OnAdLoaded.Add([this](AdCategory c) {
    if (AdCallback done = Take(loadInterstitialCallback)) done(c, true);
  });
  listener->OnAdFailedToLoad.Add([this](AdCategory c, const std::string&) {
    if (AdCallback done = Take(loadInterstitialCallback)) done(c, false);
    // Each failed load schedules the next, so a placement that keeps failing is retried 5 seconds
    // after every failure.
    if (AutoReloads(c))
      Behaviour->StartRoutineOnMainThread([this, c] { return loadInterstitialAdWithWait(c, kRetryWaitSeconds); });
  });
  listener->OnAdClosed.Add([this](AdCategory c) {
    Behaviour->RunOnMainThread([this, c] {
      if (AdCallback done = Take(showInterstitialCallback)) done(c, true);
    });
    // The reload uses the load slot and the posted action uses the show slot, so it does not
    // matter which of them runs first.
    if (AutoReloads(c)) LoadInterstitialAd(c, nullptr);
  });
  interstitialDict[category] = std::make_unique<AdMobPlugin::InterstitialAd>(this, category, config, listener.get());
  interstitialAdListenerDict[category] = std::move(listener);
}

void AdMobModule::LoadInterstitialAd(AdCategory category, AdCallback callback) {
  if (IsDisabled(category)) {
    if (callback) callback(category, false);
    return;
  }
  // Unlike a banner, a category that was never initialized throws std::out_of_range here instead
  // of reporting false.
  AdMobPlugin::InterstitialAd* ad = interstitialDict.at(category).get();
  Put(loadInterstitialCallback, std::move(callback));
  ad->LoadAd();
}

engine::Routine AdMobModule::loadInterstitialAdWithWait(AdCategory category, float waitTime) {
  co_await engine::WaitForSecondsRealtime{waitTime};
  // The disabled test is made again after the wait, so a placement switched off during those 5
  // seconds is not loaded and its chain of retries ends.
  LoadInterstitialAd(category, nullptr);
}

bool AdMobModule::IsInterstitialAdLoaded(AdCategory category) {
  const auto ad = interstitialDict.find(category);
  return ad != interstitialDict.end() && !IsDisabled(category) && ad->second->IsLoaded();
}

void AdMobModule::ShowInterstitialAd(AdCategory category, AdCallback callback) {
  // Runs before the disabled test, so the game's controller is asked even for a disabled category.
  // The callback reports on this module's own placement alone.
  ShowGameInterstitial();
  if (IsDisabled(category)) {
    if (callback) callback(category, false);
    return;
  }
  if (IsInterstitialAdLoaded(category)) {
    Put(showInterstitialCallback, std::move(callback));
    interstitialDict.at(category)->Show();
    return;
  }
  // Nothing was ready: the caller hears false now, and an automatically loaded placement gets a
  // fresh load after the wait for a later show.
  if (callback) callback(category, false);
  if (AutoReloads(category))
    Behaviour->StartRoutineOnMainThread([this, category] { return loadInterstitialAdWithWait(category, kRetryWaitSeconds); });
}

AdListener* AdMobModule::GetInterstitialAdListener(AdCategory category) {
  return interstitialAdListenerDict.at(category).get();
}

// Rewarded videos.

void AdMobModule::InitializeRewarBasedVideoAd(AdCategory category) {
  const AdMobAdUnitConfig& config = ConfigOf(category);
  auto listener = std::make_unique<VideoAdListener>();
  listener->OnAdLoaded.Add([this](AdCategory c) {
    if (AdCallback done = Take(loadRewardBasedVideoCallback)) done(c, true);
  });
  listener->OnAdFailedToLoad.Add([this](AdCategory c, const std::string&) {
    if (AdCallback done = Take(loadRewardBasedVideoCallback)) done(c, false);
    if (AutoReloads(c))
      Behaviour->StartRoutineOnMainThread([this, c] { return loadRewardBasedVideoWithWait(c, kRetryWaitSeconds); });
  });
  // The reward flag is cleared on opening, set by the reward event and read on closing. Opening,
  // reward, close reports (c, true, true); opening, close reports (c, true, false).
  listener->OnAdOpening.Add([this](AdCategory) { isVideoAdRewarded = false; });
  listener->OnAdRewarded.Add([this](AdCategory) { isVideoAdRewarded = true; });
  listener->OnAdClosed.Add([this](AdCategory c) {
    // Must be cleared before the reload below, which LoadRewardBasedVideoAd refuses while a video
    // is showing.
    isVideoAdShowing = false;
    // The flag is copied at the moment of closing, because another video's opening could reset it
    // before the main thread runs this action.
    Behaviour->RunOnMainThread([this, c, rewarded = isVideoAdRewarded.load()] {
      if (VideoAdCallback done = Take(showRewardBasedVideoCallback)) done(c, true, rewarded);
    });
    if (AutoReloads(c)) LoadRewardBasedVideoAd(c, nullptr);
  });
  rewardBasedVideoDict[category] = std::make_unique<AdMobPlugin::RewardBasedVideoAd>(this, category, config, listener.get());
  rewardBasedVideoAdListenerDict[category] = std::move(listener);
}

void AdMobModule::LoadRewardBasedVideoAd(AdCategory category, AdCallback callback) {
  const auto video = rewardBasedVideoDict.find(category);
  // isVideoAdShowing blocks loads for all categories, not just the one on screen, as the rewarded
  // placements share one SDK object.
  if (IsDisabled(category) || video == rewardBasedVideoDict.end() || isVideoAdShowing) {
    if (callback) callback(category, false);
    return;
  }
  Put(loadRewardBasedVideoCallback, std::move(callback));
  video->second->LoadAd();
}

engine::Routine AdMobModule::loadRewardBasedVideoWithWait(AdCategory category, float waitTime) {
  co_await engine::WaitForSecondsRealtime{waitTime};
  LoadRewardBasedVideoAd(category, nullptr);
}

bool AdMobModule::IsRewardBasedVideoAdLoaded(AdCategory category) {
  const auto video = rewardBasedVideoDict.find(category);
  return video != rewardBasedVideoDict.end() && !IsDisabled(category) && video->second->IsLoaded();
}

void AdMobModule::ShowRewardBasedVideoAd(AdCategory category, VideoAdCallback callback) {
  ShowGameVideo();
  if (IsDisabled(category)) {
    if (callback) callback(category, false, false);
    return;
  }
  if (IsRewardBasedVideoAdLoaded(category)) {
    // Set before Show so that no load can slip in while the video opens; the OnAdClosed handler
    // clears it.
    isVideoAdShowing = true;
    Put(showRewardBasedVideoCallback, std::move(callback));
    rewardBasedVideoDict.at(category)->Show();
    return;
  }
  if (callback) callback(category, false, false);
  if (AutoReloads(category))
    Behaviour->StartRoutineOnMainThread([this, category] { return loadRewardBasedVideoWithWait(category, kRetryWaitSeconds); });
}

VideoAdListener* AdMobModule::GetRewardBasedVideoAdListener(AdCategory category) {
  return rewardBasedVideoAdListenerDict.at(category).get();
}

// Switching placements off and on.

void AdMobModule::DisableAds(const std::vector<AdType>& adTypes) {
  // Walks the configured list to turn ad types into categories. An unknown category name throws
  // partway, leaving the entries before it already disabled.
  for (const AdMobAdUnitConfig& unit : AppConfig::Require().AdMob.Android.AdUnitList) {
    if (std::find(adTypes.begin(), adTypes.end(), unit.AdType) == adTypes.end()) continue;
    const std::optional<AdCategory> category = ParseAdCategory(unit.Category);
    if (!category) throw std::invalid_argument("the ad unit list names no ad category " + unit.Category);
    disableAdCategories.push_back(*category);
    if (unit.AdType == AdType::BannerView) HideBannerAd(*category);
  }
}

void AdMobModule::DisableAds(const std::vector<AdCategory>& adCategories) {
  disableAdCategories.insert(disableAdCategories.end(), adCategories.begin(), adCategories.end());
}

// Lifts the block without loading or showing anything; a placement whose retries ended while it
// was disabled needs a new load call.
void AdMobModule::EnableAds(const std::vector<AdType>& adTypes) {
  for (const AdMobAdUnitConfig& unit : AppConfig::Require().AdMob.Android.AdUnitList) {
    if (std::find(adTypes.begin(), adTypes.end(), unit.AdType) == adTypes.end()) continue;
    const std::optional<AdCategory> category = ParseAdCategory(unit.Category);
    if (!category) throw std::invalid_argument("the ad unit list names no ad category " + unit.Category);
    EnableAds(std::vector<AdCategory>{*category});
  }
}

void AdMobModule::EnableAds(const std::vector<AdCategory>& adCategories) {
  for (AdCategory category : adCategories) {
    const auto found = std::find(disableAdCategories.begin(), disableAdCategories.end(), category);
    // A category that is not disabled is ignored.
    if (found != disableAdCategories.end()) disableAdCategories.erase(found);
  }
}

}  // namespace Quorvel
