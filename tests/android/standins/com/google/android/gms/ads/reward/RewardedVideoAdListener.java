package com.google.android.gms.ads.reward;

public interface RewardedVideoAdListener {
  void onRewardedVideoAdLoaded();

  void onRewardedVideoAdOpened();

  void onRewardedVideoStarted();

  void onRewardedVideoAdClosed();

  void onRewarded(RewardItem reward);

  void onRewardedVideoAdLeftApplication();

  void onRewardedVideoAdFailedToLoad(int errorCode);

  void onRewardedVideoCompleted();
}
