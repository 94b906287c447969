/*
 * Fulfils the AdModule interface with empty bodies and fixed answers, so code written against an
 * ad back end can run with no ads behind it. It keeps no state, so its calls may come in any order
 * and any number of times.
 */
#pragma once

#include "framework/ad_module.h"

namespace Quorvel {

// An advertising back end that shows nothing: no listeners, nothing ever
// loaded, callbacks never called.
class DummyAdModule : public AdModule {
 public:
  void InitializeBannerAd(AdCategory, BannerAdSize) override {}
  void LoadBannerAd(AdCategory, AdCallback) override {}
  void ShowBannerAd(AdCategory) override {}
  void HideBannerAd(AdCategory) override {}
  // Null for every category, so a caller must test the result before using it.
  AdListener* GetBannerAdListener(AdCategory) override { return nullptr; }
  void SetBannerAdPosition(AdCategory, BannerAdPosition) override {}
  void SetBannerAdPosition(AdCategory, int, int) override {}

  void InitializeInterstitialAd(AdCategory) override {}
  void LoadInterstitialAd(AdCategory, AdCallback) override {}
  // The callback is dropped, so a game flow that continues only from it would stop here.
  void ShowInterstitialAd(AdCategory, AdCallback) override {}
  AdListener* GetInterstitialAdListener(AdCategory) override { return nullptr; }
  // Stays false even straight after LoadInterstitialAd; a caller that polls for true needs its own
  // limit.
  bool IsInterstitialAdLoaded(AdCategory) override { return false; }

  void InitializeRewarBasedVideoAd(AdCategory) override {}
  void LoadRewardBasedVideoAd(AdCategory, AdCallback) override {}
  void ShowRewardBasedVideoAd(AdCategory, VideoAdCallback) override {}
  VideoAdListener* GetRewardBasedVideoAdListener(AdCategory) override { return nullptr; }
  bool IsRewardBasedVideoAdLoaded(AdCategory) override { return false; }

  void DisableAds(const std::vector<AdType>&) override {}
  void DisableAds(const std::vector<AdCategory>&) override {}
  void EnableAds(const std::vector<AdType>&) override {}
  void EnableAds(const std::vector<AdCategory>&) override {}

  void OnInitialize() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
};

}  // namespace Quorvel
