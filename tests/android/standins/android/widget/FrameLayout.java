package android.widget;

import android.view.ViewGroup;

public class FrameLayout extends ViewGroup {
  public static class LayoutParams extends ViewGroup.MarginLayoutParams {
    public int gravity;

    public LayoutParams(int width, int height, int gravity) {
      super(width, height);
      this.gravity = gravity;
    }

    @Override
    public String toString() {
      return "FrameLayout.LayoutParams(" + width + "," + height + ",gravity=" + gravity + ",margins="
          + leftMargin + "," + topMargin + "," + rightMargin + "," + bottomMargin + ")";
    }
  }
}
