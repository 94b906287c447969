package standin;

import com.google.android.gms.ads.AdListener;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.AdView;
import com.google.android.gms.ads.InterstitialAd;
import com.google.android.gms.ads.reward.RewardItem;
import com.google.android.gms.ads.reward.RewardedVideoAd;
import com.google.android.gms.ads.reward.RewardedVideoAdListener;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The stand-in ads SDK's own side: the latest ad object of each ad unit, and a
 * thread of its own, "ad-sdk-events", from which a test makes the SDK report events.
 */
public final class AdSdk {
  private static final Looper events = new Looper("ad-sdk-events");
  private static final Map<String, Object> adsByUnit = new HashMap<>();
  private static final List<WeakReference<Object>> rewardItems = new ArrayList<>();
  private static VideoAd video;

  private AdSdk() {}

  public static synchronized void register(String adUnitId, Object ad) {
    adsByUnit.put(adUnitId, ad);
  }

  /** The SDK's one rewarded-video object. */
  public static synchronized RewardedVideoAd rewardedVideo() {
    if (video == null) video = new VideoAd();
    return video;
  }

  public static synchronized void reset() {
    adsByUnit.clear();
    video = null;
    rewardItems.clear();
  }

  /**
   * Report event ("loaded", "failed", "opened", "closed", "left", "clicked",
   * "impression", "started", "rewarded") of the ad of adUnitId, count times,
   * from the SDK's thread; returns when all have been handled.
   */
  public static void fire(String adUnitId, String event, int errorCode, int count) {
    final Object ad;
    synchronized (AdSdk.class) {
      ad = adsByUnit.get(adUnitId);
    }
    if (ad == null) throw new IllegalArgumentException("no ad of unit " + adUnitId);
    events.runAndWait(
        () -> {
          for (int i = 0; i < count; ++i) deliver(ad, event, errorCode);
        });
  }

  /** How many of the reward items handed out are still reachable after a collection. */
  public static int liveRewardItems() {
    for (int i = 0; i < 5; ++i) {
      System.gc();
      System.runFinalization();
    }
    synchronized (AdSdk.class) {
      int live = 0;
      for (WeakReference<Object> ref : rewardItems) if (ref.get() != null) ++live;
      return live;
    }
  }

  private static void deliver(Object ad, String event, int errorCode) {
    if (ad instanceof VideoAd) {
      deliverVideo(((VideoAd) ad).listener, event, errorCode);
      return;
    }
    AdListener listener = ad instanceof AdView ? ((AdView) ad).listener : ((InterstitialAd) ad).listener;
    if (listener == null) throw new IllegalStateException("the ad has no listener");
    switch (event) {
      case "loaded": listener.onAdLoaded(); break;
      case "failed": listener.onAdFailedToLoad(errorCode); break;
      case "opened": listener.onAdOpened(); break;
      case "closed": listener.onAdClosed(); break;
      case "left": listener.onAdLeftApplication(); break;
      case "clicked": listener.onAdClicked(); break;
      case "impression": listener.onAdImpression(); break;
      default: throw new IllegalArgumentException("no event " + event);
    }
  }

  private static void deliverVideo(RewardedVideoAdListener listener, String event, int errorCode) {
    if (listener == null) throw new IllegalStateException("the video has no listener");
    switch (event) {
      case "loaded": listener.onRewardedVideoAdLoaded(); break;
      case "failed": listener.onRewardedVideoAdFailedToLoad(errorCode); break;
      case "opened": listener.onRewardedVideoAdOpened(); break;
      case "started": listener.onRewardedVideoStarted(); break;
      case "closed": listener.onRewardedVideoAdClosed(); break;
      case "left": listener.onRewardedVideoAdLeftApplication(); break;
      case "rewarded": listener.onRewarded(newRewardItem()); break;
      default: throw new IllegalArgumentException("no event " + event);
    }
  }

  private static RewardItem newRewardItem() {
    RewardItem item =
        new RewardItem() {
          public String getType() {
            return "hint";
          }

          public int getAmount() {
            return 1;
          }
        };
    synchronized (AdSdk.class) {
      rewardItems.add(new WeakReference<>(item));
    }
    return item;
  }

  static final class VideoAd implements RewardedVideoAd {
    volatile RewardedVideoAdListener listener;

    @Override
    public void setRewardedVideoAdListener(RewardedVideoAdListener listener) {
      CallLog.record("RewardedVideoAd.setRewardedVideoAdListener");
      this.listener = listener;
    }

    @Override
    public void loadAd(String adUnitId, AdRequest request) {
      CallLog.record("RewardedVideoAd.loadAd(" + adUnitId + "," + request + ")");
      register(adUnitId, this);
    }

    @Override
    public void show() {
      CallLog.record("RewardedVideoAd.show");
    }
  }
}
