package android.view;

import standin.CallLog;

public class View {
  public static final int VISIBLE = 0;
  public static final int INVISIBLE = 4;
  public static final int GONE = 8;

  private volatile int visibility = VISIBLE;
  private volatile ViewGroup.LayoutParams layoutParams;

  public void setVisibility(int visibility) {
    CallLog.record(getClass().getSimpleName() + ".setVisibility(" + visibility + ")");
    this.visibility = visibility;
  }

  public int getVisibility() {
    return visibility;
  }

  public void setLayoutParams(ViewGroup.LayoutParams params) {
    CallLog.record(getClass().getSimpleName() + ".setLayoutParams(" + params + ")");
    this.layoutParams = params;
  }

  public ViewGroup.LayoutParams getLayoutParams() {
    return layoutParams;
  }
}
