// The framework's advertising back end over the ads SDK's Android classes:
// placements by category from the app configuration, loads, shows, reloads
// after use and after failure, callbacks and listeners, placements switched
// off and on, and the mediation modules that add to every request.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/main_thread_mailbox.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "framework/ad_module.h"
#include "framework/config/app_config_records.h"
#include "platform/android/ads/admob_mediation_module.h"
#include "platform/android/ads/admob_plugin.h"

namespace framework {
class Admobs;
}

namespace Quorvel {

class AdMobModule : public AdModule {
 public:
  // Hands work from the SDK's threads to the engine's main thread.
  class AdMobModuleBehaviour : public engine::Component {
   public:
    // Run action now when called on the main thread, else at the next frame.
    void RunOnMainThread(std::function<void()> action);
    // Start routine on this component, from the main thread.
    void StartRoutineOnMainThread(std::function<engine::Routine()> routine);
    void Update() override;

    std::thread::id mainThreadId = std::this_thread::get_id();

   private:
    engine::MainThreadMailbox mailbox_;
  };

  AdMobModule() = default;
  ~AdMobModule() override;
  AdMobModule(const AdMobModule&) = delete;
  AdMobModule& operator=(const AdMobModule&) = delete;

  void InitializeBannerAd(AdCategory category, BannerAdSize adSize) override;
  void LoadBannerAd(AdCategory category, AdCallback callback) override;
  void ShowBannerAd(AdCategory category) override;
  void HideBannerAd(AdCategory category) override;
  AdListener* GetBannerAdListener(AdCategory category) override;
  void SetBannerAdPosition(AdCategory category, BannerAdPosition position) override;
  void SetBannerAdPosition(AdCategory category, int x, int y) override;

  void InitializeInterstitialAd(AdCategory category) override;
  void LoadInterstitialAd(AdCategory category, AdCallback callback) override;
  void ShowInterstitialAd(AdCategory category, AdCallback callback) override;
  AdListener* GetInterstitialAdListener(AdCategory category) override;
  bool IsInterstitialAdLoaded(AdCategory category) override;

  void InitializeRewarBasedVideoAd(AdCategory category) override;
  void LoadRewardBasedVideoAd(AdCategory category, AdCallback callback) override;
  void ShowRewardBasedVideoAd(AdCategory category, VideoAdCallback callback) override;
  VideoAdListener* GetRewardBasedVideoAdListener(AdCategory category) override;
  bool IsRewardBasedVideoAdLoaded(AdCategory category) override;

  void DisableAds(const std::vector<AdType>& adTypes) override;
  void DisableAds(const std::vector<AdCategory>& adCategories) override;
  void EnableAds(const std::vector<AdType>& adTypes) override;
  void EnableAds(const std::vector<AdCategory>& adCategories) override;

  // Make the main-thread dispatcher, bind the game ad controller, start the
  // SDK, make the configured mediation modules and placements (throws at a
  // mediation class or a category it does not know, ending there).
  void OnInitialize() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

  AdMobModuleBehaviour* Behaviour = nullptr;
  std::vector<std::unique_ptr<AdMobMediationModule>> mediationModuleList;
  std::map<AdCategory, AdMobAdUnitConfig> adUnitConfigDict;
  std::vector<AdCategory> disableAdCategories;
  std::map<AdCategory, std::unique_ptr<AdMobPlugin::BannerView>> bannerDict;
  std::map<AdCategory, std::unique_ptr<AdListener>> bannerAdListenerDict;
  std::map<AdCategory, std::unique_ptr<AdMobPlugin::InterstitialAd>> interstitialDict;
  std::map<AdCategory, std::unique_ptr<AdListener>> interstitialAdListenerDict;
  std::map<AdCategory, std::unique_ptr<AdMobPlugin::RewardBasedVideoAd>> rewardBasedVideoDict;
  std::map<AdCategory, std::unique_ptr<VideoAdListener>> rewardBasedVideoAdListenerDict;
  std::atomic<bool> isVideoAdRewarded = false;
  std::atomic<bool> isVideoAdShowing = false;
  // The game ad controller on the scene object "Admob", or nullptr when the scene has none.
  framework::Admobs* admob = nullptr;

  // Seconds between a failed load and the next try.
  static constexpr float kRetryWaitSeconds = 5;

 private:
  bool IsDisabled(AdCategory category) const;
  bool AutoReloads(AdCategory category) const;
  // Return the configured entry of category; throws std::out_of_range when it has none.
  const AdMobAdUnitConfig& ConfigOf(AdCategory category) const;
  void EnsureBehaviour();
  void BindGameAdController();
  void RequestGameInterstitialAndVideo();
  void ShowGameInterstitial();
  void ShowGameVideo();
  engine::Routine loadInterstitialAdWithWait(AdCategory category, float waitTime);
  engine::Routine loadRewardBasedVideoWithWait(AdCategory category, float waitTime);
  // Take the pending callback out of slot (under the lock), leaving it empty.
  template <class Callback>
  Callback Take(Callback& slot);
  template <class Callback>
  void Put(Callback& slot, Callback callback);

  // The SDK's threads and the main thread both reach the pending callbacks.
  std::mutex callbackMutex_;
  AdCallback loadBannerCallback;
  AdCallback loadInterstitialCallback;
  AdCallback showInterstitialCallback;
  AdCallback loadRewardBasedVideoCallback;
  VideoAdCallback showRewardBasedVideoCallback;
};

}  // namespace Quorvel
