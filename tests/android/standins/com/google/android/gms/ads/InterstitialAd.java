package com.google.android.gms.ads;

import android.content.Context;
import standin.AdSdk;
import standin.CallLog;

public class InterstitialAd {
  public volatile AdListener listener;
  public volatile String adUnitId;

  public InterstitialAd(Context context) {
    CallLog.record("InterstitialAd()");
  }

  public void setAdListener(AdListener listener) {
    CallLog.record("InterstitialAd.setAdListener");
    this.listener = listener;
  }

  public void setAdUnitId(String adUnitId) {
    CallLog.record("InterstitialAd.setAdUnitId(" + adUnitId + ")");
    this.adUnitId = adUnitId;
    AdSdk.register(adUnitId, this);
  }

  public void loadAd(AdRequest request) {
    CallLog.record("InterstitialAd.loadAd(" + adUnitId + "," + request + ")");
  }

  public void show() {
    CallLog.record("InterstitialAd.show(" + adUnitId + ")");
  }
}
