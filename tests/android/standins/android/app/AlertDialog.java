package android.app;

import android.content.Context;
import android.content.DialogInterface;
import standin.CallLog;

/** A dialog that shows nothing; a test presses its buttons. */
public class AlertDialog implements DialogInterface {
  private static volatile AlertDialog last;

  public final CharSequence title;
  public final CharSequence message;
  public final CharSequence positiveText;
  public final CharSequence negativeText;
  private final DialogInterface.OnClickListener positive;
  private final DialogInterface.OnClickListener negative;
  private final Activity activity;

  private AlertDialog(Builder b) {
    title = b.title;
    message = b.message;
    positiveText = b.positiveText;
    negativeText = b.negativeText;
    positive = b.positive;
    negative = b.negative;
    activity = (Activity) b.context;
  }

  /** The dialog shown last, or null. */
  public static AlertDialog last() {
    return last;
  }

  public static void forget() {
    last = null;
  }

  /** Press a button as the player would: its listener runs on the UI thread; returns when it has. */
  public void press(int which) {
    DialogInterface.OnClickListener listener = which == BUTTON_POSITIVE ? positive : negative;
    activity.uiThread.runAndWait(
        () -> {
          CallLog.record("AlertDialog.press(" + which + ")");
          if (listener != null) listener.onClick(this, which);
        });
  }

  public static class Builder {
    private final Context context;
    private CharSequence title;
    private CharSequence message;
    private CharSequence positiveText;
    private CharSequence negativeText;
    private DialogInterface.OnClickListener positive;
    private DialogInterface.OnClickListener negative;

    public Builder(Context context) {
      CallLog.record("AlertDialog.Builder()");
      this.context = context;
    }

    public Builder setTitle(CharSequence title) {
      this.title = title;
      return this;
    }

    public Builder setMessage(CharSequence message) {
      this.message = message;
      return this;
    }

    public Builder setPositiveButton(CharSequence text, DialogInterface.OnClickListener listener) {
      positiveText = text;
      positive = listener;
      return this;
    }

    public Builder setNegativeButton(CharSequence text, DialogInterface.OnClickListener listener) {
      negativeText = text;
      negative = listener;
      return this;
    }

    public AlertDialog show() {
      CallLog.record("AlertDialog.Builder.show(" + title + "," + message + "," + positiveText + "," + negativeText + ")");
      AlertDialog dialog = new AlertDialog(this);
      last = dialog;
      return dialog;
    }
  }
}
