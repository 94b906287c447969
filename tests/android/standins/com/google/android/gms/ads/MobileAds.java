package com.google.android.gms.ads;

import android.content.Context;
import com.google.android.gms.ads.reward.RewardedVideoAd;
import standin.AdSdk;
import standin.CallLog;

public class MobileAds {
  public static void initialize(Context context, String appId) {
    CallLog.record("MobileAds.initialize(" + appId + ")");
  }

  public static RewardedVideoAd getRewardedVideoAdInstance(Context context) {
    CallLog.record("MobileAds.getRewardedVideoAdInstance");
    return AdSdk.rewardedVideo();
  }
}
