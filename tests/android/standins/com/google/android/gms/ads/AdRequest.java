package com.google.android.gms.ads;

import android.os.Bundle;
import java.util.ArrayList;
import java.util.List;
import standin.CallLog;

public class AdRequest {
  public final List<String> extras;

  private AdRequest(List<String> extras) {
    this.extras = extras;
  }

  @Override
  public String toString() {
    return "AdRequest" + extras;
  }

  public static class Builder {
    private final List<String> extras = new ArrayList<>();

    public Builder() {
      CallLog.record("AdRequest.Builder()");
    }

    public Builder addNetworkExtrasBundle(Class<?> adapterClass, Bundle extras) {
      this.extras.add(adapterClass.getSimpleName() + "=" + extras);
      return this;
    }

    public AdRequest build() {
      return new AdRequest(new ArrayList<>(extras));
    }
  }
}
