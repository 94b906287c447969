package com.google.android.gms.ads.reward;

public interface RewardItem {
  String getType();

  int getAmount();
}
