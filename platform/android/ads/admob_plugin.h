// The Android side of the advertising module: the ads SDK's banner view,
// interstitial and rewarded video driven through the engine's Java bridge,
// and the SDK's Java callbacks turned back into the module's listener events.
// Every call on an SDK view or ad object runs on the activity's UI thread.
#pragma once

#include <atomic>
#include <string>

#include "framework/ad_listener.h"
#include "framework/config/app_config_records.h"
#include "platform/android/bridge/java_object.h"
#include "platform/android/bridge/java_proxy.h"

namespace Quorvel {

class AdMobModule;

class AdMobPlugin {
 public:
  // The engine's current Android activity.
  static java_bridge::JavaObject jActivity();
  // android.view.View's VISIBLE and GONE, read once.
  static int viewVisible();
  static int viewGone();

  // Return the message of a failed load's SDK error code.
  static const char* ErrorMessage(int errorCode);
  // Return this device's test identifier for the SDK: the MD5 of its
  // Android id, upper-cased.
  static std::string getAdMobTestDeviceId();
  // Return the MD5 digest of srcStr's bytes as 32 lower-case hex digits.
  static std::string toMd5String(const std::string& srcStr);

  // Return the layout of a banner at a named place (a FrameLayout's params).
  static java_bridge::JavaObject LayoutFor(BannerAdPosition position);
  // Return the layout of a banner at a point in density-independent pixels.
  static java_bridge::JavaObject LayoutAt(int x, int y);
  // Return the SDK's size for a banner size.
  static java_bridge::JavaObject SdkSize(BannerAdSize size);

  class Application {
   public:
    // Start the SDK's Android side with the app's identifier.
    static void Initialize(const std::string& appId);
  };

  // Java's listener of a banner or an interstitial, reaching adListener.
  class AdMobAdListener {
   public:
    AdMobAdListener(AdMobModule* admobModule, AdCategory adCategory, AdListener* adListener);
    // The proxy, as the library's AdListener.
    const java_bridge::JavaObject& object() const { return proxy_.object(); }

    AdMobModule* admobModule;
    AdCategory adCategory;
    AdListener* adListener;

   private:
    java_bridge::JavaObject Handle(const java_bridge::ProxyCall& call);
    java_bridge::JavaProxy proxy_;
  };

  // Java's listener of a rewarded video, reaching adListener.
  class AdMobVideoAdListener {
   public:
    AdMobVideoAdListener(AdMobModule* admobModule, AdCategory adCategory, VideoAdListener* adListener);
    const java_bridge::JavaObject& object() const { return proxy_.object(); }

    AdMobModule* admobModule;
    AdCategory adCategory;
    VideoAdListener* adListener;

   private:
    java_bridge::JavaObject Handle(const java_bridge::ProxyCall& call);
    java_bridge::JavaProxy proxy_;
  };

  // A banner placement: made once, in the activity's content, hidden until shown.
  class BannerView {
   public:
    BannerView(AdMobModule* admobModule, AdCategory category, AdMobAdUnitConfig adConfig, AdListener* listener);
    void LoadAd();
    void Show();
    void Hide();
    void SetPosition(BannerAdPosition position);
    void SetPosition(int x, int y);

    AdCategory category;
    AdMobAdUnitConfig adConfig;
    java_bridge::JavaObject jAdView;
    AdMobModule* admobModule;

   private:
    AdMobAdListener listener_;
  };

  // An interstitial placement: a fresh SDK object on every load.
  class InterstitialAd {
   public:
    InterstitialAd(AdMobModule* admobModule, AdCategory category, AdMobAdUnitConfig adConfig, AdListener* listener);
    void LoadAd();
    // Return true once the SDK has reported the ad loaded (and not closed or failed since).
    bool IsLoaded() const { return loaded; }
    void Show();

    AdCategory category;
    AdMobAdUnitConfig adConfig;
    // Written and read on the UI thread only.
    java_bridge::JavaObject jInterstitialAd;
    AdMobAdListener adListener;
    AdMobModule* admobModule;
    std::atomic<bool> loaded = false;
  };

  // A rewarded video placement over the SDK's one rewarded-video object.
  class RewardBasedVideoAd {
   public:
    RewardBasedVideoAd(AdMobModule* admobModule, AdCategory category, AdMobAdUnitConfig adConfig,
                       VideoAdListener* listener);
    void LoadAd();
    bool IsLoaded() const { return loaded; }
    void Show();

    AdCategory category;
    AdMobAdUnitConfig adConfig;
    // Written and read on the UI thread only.
    java_bridge::JavaObject jRewardedVideAd;
    AdMobModule* admobModule;
    std::atomic<bool> loaded = false;

   private:
    AdMobVideoAdListener listener_;
  };

  // Return a built ad request for an ad of adType, with every mediation
  // module's extras (call on the UI thread).
  static java_bridge::JavaObject BuildRequest(AdMobModule* admobModule, AdType adType);
};

}  // namespace Quorvel
