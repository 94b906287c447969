package com.google.android.gms.ads.reward;

import com.google.android.gms.ads.AdRequest;

public interface RewardedVideoAd {
  void setRewardedVideoAdListener(RewardedVideoAdListener listener);

  void loadAd(String adUnitId, AdRequest request);

  void show();
}
