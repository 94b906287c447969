package com.applovin.sdk;

import android.content.Context;
import standin.CallLog;

public class AppLovinSdk {
  public static void initializeSdk(Context context) {
    CallLog.record("AppLovinSdk.initializeSdk(" + context.getClass().getSimpleName() + ")");
  }
}
