package com.google.android.gms.ads;

import android.content.Context;
import android.view.ViewGroup;
import standin.AdSdk;
import standin.CallLog;

public class AdView extends ViewGroup {
  public volatile AdListener listener;
  public volatile String adUnitId;

  public AdView(Context context) {
    CallLog.record("AdView()");
  }

  public void setAdListener(AdListener listener) {
    CallLog.record("AdView.setAdListener");
    this.listener = listener;
  }

  public void setAdSize(AdSize size) {
    CallLog.record("AdView.setAdSize(" + size + ")");
  }

  public void setAdUnitId(String adUnitId) {
    CallLog.record("AdView.setAdUnitId(" + adUnitId + ")");
    this.adUnitId = adUnitId;
    AdSdk.register(adUnitId, this);
  }

  public void loadAd(AdRequest request) {
    CallLog.record("AdView.loadAd(" + adUnitId + "," + request + ")");
  }
}
