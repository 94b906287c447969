package com.google.android.gms.ads;

public class AdSize {
  public static final AdSize BANNER = new AdSize(320, 50);
  public static final AdSize MEDIUM_RECTANGLE = new AdSize(300, 250);
  public static final AdSize SMART_BANNER = new AdSize(-1, -2);

  private final int width;
  private final int height;

  public AdSize(int width, int height) {
    this.width = width;
    this.height = height;
  }

  @Override
  public String toString() {
    return this == SMART_BANNER ? "SMART_BANNER" : width + "x" + height;
  }
}
