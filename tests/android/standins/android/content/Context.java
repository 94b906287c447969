package android.content;

import android.content.res.Resources;
import java.io.File;

/** The stand-in's context: resources, settings and the app's folders. */
public abstract class Context {
  public abstract Resources getResources();

  public abstract ContentResolver getContentResolver();

  public abstract File getFilesDir();

  public abstract File getCacheDir();
}
