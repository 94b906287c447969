#pragma once

#include <functional>
#include <vector>

#include "framework/ad_listener.h"
#include "framework/config/ad_types.h"
#include "framework/manager_module.h"

namespace Quorvel {

// (category, success) of a load or of an interstitial show.
using AdCallback = std::function<void(AdCategory, bool)>;
// (category, shown, rewarded) of a rewarded video show.
using VideoAdCallback = std::function<void(AdCategory, bool, bool)>;

// An advertising back end: banners, interstitials and rewarded videos, one
// placement per category. An empty callback is "no callback".
class AdModule : public ManagerModule {
 public:
  virtual void InitializeBannerAd(AdCategory category, BannerAdSize adSize) = 0;
  virtual void LoadBannerAd(AdCategory category, AdCallback callback) = 0;
  virtual void ShowBannerAd(AdCategory category) = 0;
  virtual void HideBannerAd(AdCategory category) = 0;
  virtual AdListener* GetBannerAdListener(AdCategory category) = 0;
  virtual void SetBannerAdPosition(AdCategory category, BannerAdPosition position) = 0;
  // x and y in density-independent pixels.
  virtual void SetBannerAdPosition(AdCategory category, int x, int y) = 0;

  virtual void InitializeInterstitialAd(AdCategory category) = 0;
  virtual void LoadInterstitialAd(AdCategory category, AdCallback callback) = 0;
  virtual void ShowInterstitialAd(AdCategory category, AdCallback callback) = 0;
  virtual AdListener* GetInterstitialAdListener(AdCategory category) = 0;
  virtual bool IsInterstitialAdLoaded(AdCategory category) = 0;

  virtual void InitializeRewarBasedVideoAd(AdCategory category) = 0;
  virtual void LoadRewardBasedVideoAd(AdCategory category, AdCallback callback) = 0;
  virtual void ShowRewardBasedVideoAd(AdCategory category, VideoAdCallback callback) = 0;
  virtual VideoAdListener* GetRewardBasedVideoAdListener(AdCategory category) = 0;
  virtual bool IsRewardBasedVideoAdLoaded(AdCategory category) = 0;

  virtual void DisableAds(const std::vector<AdType>& adTypes) = 0;
  virtual void DisableAds(const std::vector<AdCategory>& adCategories) = 0;
  virtual void EnableAds(const std::vector<AdType>& adTypes) = 0;
  virtual void EnableAds(const std::vector<AdCategory>& adCategories) = 0;
};

}  // namespace Quorvel
