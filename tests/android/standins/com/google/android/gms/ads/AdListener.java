package com.google.android.gms.ads;

public abstract class AdListener {
  public void onAdLoaded() {}

  public void onAdFailedToLoad(int errorCode) {}

  public void onAdOpened() {}

  public void onAdLeftApplication() {}

  public void onAdClosed() {}

  public void onAdClicked() {}

  public void onAdImpression() {}
}
