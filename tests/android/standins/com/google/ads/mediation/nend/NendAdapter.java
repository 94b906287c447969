package com.google.ads.mediation.nend;

public class NendAdapter {
  public enum InterstitialType {
    TYPE_NORMAL,
    TYPE_VIDEO
  }
}
