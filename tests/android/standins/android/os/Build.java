package android.os;

public class Build {
  /** The API level a test runs at; each test sets its own. */
  public static class VERSION {
    public static int SDK_INT = 28;
  }
}
