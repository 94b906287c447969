package standin;

/** A stand-in whose methods a bridge test calls in and out of trouble. */
public final class Faults {
  private int calls;

  public int countCall() {
    return ++calls;
  }

  public int failWith(String message) {
    ++calls;
    throw new IllegalStateException(message);
  }

  public void failWithoutMessage() {
    throw new UnsupportedOperationException();
  }

  /** A new object each time, remembered weakly, to see whether callers hold on to it. */
  public Object fresh() {
    Object made = new Object();
    synchronized (made_) {
      made_.add(new java.lang.ref.WeakReference<>(made));
    }
    return made;
  }

  public int liveFresh() {
    for (int i = 0; i < 5; ++i) System.gc();
    synchronized (made_) {
      int live = 0;
      for (java.lang.ref.WeakReference<Object> ref : made_) if (ref.get() != null) ++live;
      return live;
    }
  }

  /** Run work count times on this thread (a callback source for the benchmark). */
  public static void runTimes(Runnable work, int count) {
    for (int i = 0; i < count; ++i) work.run();
  }

  public String echo(String text) {
    return text;
  }

  private final java.util.List<java.lang.ref.WeakReference<Object>> made_ = new java.util.ArrayList<>();
}
