package android.view;

import android.util.DisplayMetrics;
import standin.CallLog;

/** A display whose app area and real size (with the system bars) a test sets. */
public class Display {
  public int appWidth = 1080;
  public int appHeight = 1794;
  public int realWidth = 1080;
  public int realHeight = 1920;
  public float scaledDensity = 3.0f;

  public void getMetrics(DisplayMetrics metrics) {
    CallLog.record("Display.getMetrics");
    fill(metrics, appWidth, appHeight);
  }

  public void getRealMetrics(DisplayMetrics metrics) {
    CallLog.record("Display.getRealMetrics");
    fill(metrics, realWidth, realHeight);
  }

  private void fill(DisplayMetrics metrics, int width, int height) {
    metrics.widthPixels = width;
    metrics.heightPixels = height;
    metrics.density = scaledDensity;
    metrics.scaledDensity = scaledDensity;
  }
}
