package android.provider;

import android.content.ContentResolver;
import standin.CallLog;

public class Settings {
  public static class Secure {
    public static final String ANDROID_ID = "android_id";
    /** The device's id as a test sets it. */
    public static String androidId = "";
    /** When set, the next read throws a SecurityException with this message. */
    public static String failNextWith = null;

    public static void setAndroidId(String id) {
      androidId = id;
    }

    public static void failNextRead(String message) {
      failNextWith = message;
    }

    public static String getString(ContentResolver resolver, String name) {
      CallLog.record("Settings.Secure.getString(" + name + ")");
      if (failNextWith != null) {
        String message = failNextWith;
        failNextWith = null;
        throw new SecurityException(message);
      }
      return ANDROID_ID.equals(name) ? androidId : null;
    }
  }
}
