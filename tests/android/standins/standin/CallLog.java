package standin;

import java.util.ArrayList;
import java.util.List;

/** Every call a stand-in receives, as "Class.method(args) @thread", in arrival order. */
public final class CallLog {
  private static final List<String> entries = new ArrayList<>();

  private CallLog() {}

  public static synchronized void record(String call) {
    entries.add(call + " @" + Thread.currentThread().getName());
  }

  /** All entries, one a line. */
  public static synchronized String joined() {
    return String.join("\n", entries);
  }

  public static synchronized void clear() {
    entries.clear();
  }
}
