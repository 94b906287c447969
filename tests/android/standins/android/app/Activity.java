package android.app;

import android.content.ContentResolver;
import android.content.Context;
import android.content.res.Resources;
import android.view.Display;
import android.view.View;
import android.view.ViewGroup;
import android.view.WindowManager;
import java.io.File;
import java.util.ArrayList;
import java.util.List;
import standin.CallLog;
import standin.Looper;

/** An activity whose UI thread is a thread of its own, named "ui-thread". */
public class Activity extends Context {
  public final Looper uiThread = new Looper("ui-thread");
  public final Display display = new Display();
  public final List<View> contentViews = new ArrayList<>();
  private final Resources resources = new Resources(2.0f);
  private final ContentResolver resolver = new ContentResolver();
  public File filesDir = new File("/data/app/files");
  public File cacheDir = new File("/data/app/cache");

  public void runOnUiThread(Runnable action) {
    if (uiThread.isCurrent()) {
      action.run();
    } else {
      uiThread.post(action);
    }
  }

  /** Wait until the UI thread has run everything posted to it. */
  public void drainUiThread() {
    uiThread.drain();
  }

  public void setFolders(String files, String cache) {
    filesDir = new File(files);
    cacheDir = new File(cache);
  }

  public WindowManager getWindowManager() {
    return () -> display;
  }

  public void addContentView(View view, ViewGroup.LayoutParams params) {
    CallLog.record("Activity.addContentView(" + view.getClass().getSimpleName() + "," + params + ")");
    view.setLayoutParams(params);
    synchronized (contentViews) {
      contentViews.add(view);
    }
  }

  @Override
  public Resources getResources() {
    return resources;
  }

  @Override
  public ContentResolver getContentResolver() {
    return resolver;
  }

  @Override
  public File getFilesDir() {
    return filesDir;
  }

  @Override
  public File getCacheDir() {
    return cacheDir;
  }
}
