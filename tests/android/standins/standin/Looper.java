package standin;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;

/** A named thread that runs posted work in order, as Android's UI thread or an SDK's event thread does. */
public final class Looper {
  private final String name;
  private final ExecutorService executor;
  private volatile Thread thread;

  public Looper(String name) {
    this.name = name;
    this.executor =
        Executors.newSingleThreadExecutor(
            r -> {
              Thread t = new Thread(r, name);
              t.setDaemon(true);
              thread = t;
              return t;
            });
  }

  public boolean isCurrent() {
    return Thread.currentThread() == thread;
  }

  /** Run work on the thread later; what it throws is written to the call log, as a crash report would be. */
  public Future<?> post(Runnable work) {
    return executor.submit(
        () -> {
          try {
            work.run();
          } catch (Throwable t) {
            CallLog.record("uncaught " + t);
          }
        });
  }

  /** Wait until everything posted so far has run. */
  public void drain() {
    try {
      post(() -> {}).get(30, TimeUnit.SECONDS);
    } catch (Exception e) {
      throw new IllegalStateException(name + " did not drain", e);
    }
  }

  /** Run work on the thread and wait for it. */
  public void runAndWait(Runnable work) {
    try {
      post(work).get(60, TimeUnit.SECONDS);
    } catch (Exception e) {
      throw new IllegalStateException(name + " did not finish", e);
    }
  }
}
