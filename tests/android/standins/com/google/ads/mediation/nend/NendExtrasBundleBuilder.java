package com.google.ads.mediation.nend;

import android.os.Bundle;
import standin.CallLog;

public class NendExtrasBundleBuilder {
  private NendAdapter.InterstitialType type = NendAdapter.InterstitialType.TYPE_NORMAL;

  public NendExtrasBundleBuilder setInterstitialType(NendAdapter.InterstitialType type) {
    this.type = type;
    return this;
  }

  public Bundle build() {
    CallLog.record("NendExtrasBundleBuilder.build(" + type + ")");
    Bundle bundle = new Bundle();
    bundle.putString("interstitialType", type.name());
    return bundle;
  }
}
