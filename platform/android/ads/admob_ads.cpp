// Banner, interstitial and rewarded video placements over the SDK's objects.
#include "platform/android/ads/ad_sdk_classes.h"
#include "platform/android/ads/admob_module.h"
#include "platform/android/ads/admob_plugin.h"
#include "platform/android/bridge/current_activity.h"

namespace Quorvel {

using java_bridge::JavaClass;
using java_bridge::JavaObject;
using java_bridge::RunOnUiThread;
namespace classes = android_classes;

namespace {

// The library's forwarding listener around a proxy, as the SDK's type.
JavaObject ForwardingListener(const char* implClass, const char* libraryInterface, const JavaObject& proxy,
                              const char* sdkType) {
  // JNI finds constructors and methods by exact signature. The proxy is therefore presented as the
  // library's interface to match the constructor, and the result as the SDK's type to match the
  // setter it is passed to.
  return JavaClass::Find(classes::ListenerLibraryClass(implClass))
      .New(proxy.As(classes::ListenerLibraryClass(libraryInterface)))
      .As(sdkType);
}

}  // namespace

AdMobPlugin::BannerView::BannerView(AdMobModule* module, AdCategory cat, AdMobAdUnitConfig config,
                                    AdListener* listener)
    : category(cat), adConfig(std::move(config)), admobModule(module), listener_(module, cat, listener) {
  // Made before the job below, which takes its own copy of the handle.
  jAdView = JavaClass::Find(classes::kAdView).New(jActivity().As(classes::kContext));
  // Android views may be touched only on the UI thread. The job captures values and not this, so
  // it does not read the BannerView when it runs.
  RunOnUiThread([view = jAdView, proxy = listener_.object(), size = adConfig.AdSize, unit = adConfig.AdUnitId] {
    view.Call<void>("setAdListener", ForwardingListener("AdListenerImpl", "AdListener", proxy, classes::kSdkAdListener));
    // The SDK requires both the size and the unit ID before loadAd, so they are set here and
    // LoadAd need not repeat them.
    view.Call<void>("setAdSize", SdkSize(size));
    view.Call<void>("setAdUnitId", unit);
    // The banner starts at the top; SetPosition replaces these parameters later.
    jActivity().Call<void>("addContentView", view.As(classes::kView),
                           LayoutFor(BannerAdPosition::Top).As(classes::kLayoutParams));
    // Attached but hidden, so nothing appears until Show is called.
    view.Call<void>("setVisibility", viewGone());
  });
}

void AdMobPlugin::BannerView::LoadAd() {
  // The module is captured as a plain pointer and must stay alive until the job has run.
  RunOnUiThread([view = jAdView, module = admobModule] {
    view.Call<void>("loadAd", BuildRequest(module, AdType::BannerView));
  });
}

void AdMobPlugin::BannerView::Show() {
  RunOnUiThread([view = jAdView] { view.Call<void>("setVisibility", viewVisible()); });
}

void AdMobPlugin::BannerView::Hide() {
  // Only the visibility changes. The view stays attached, so Show can bring it back without
  // another LoadAd.
  RunOnUiThread([view = jAdView] { view.Call<void>("setVisibility", viewGone()); });
}

void AdMobPlugin::BannerView::SetPosition(BannerAdPosition position) {
  RunOnUiThread([view = jAdView, position] {
    // The layout is replaced as a whole, so the last call to either SetPosition decides the place.
    view.Call<void>("setLayoutParams", LayoutFor(position).As(classes::kLayoutParams));
  });
}

void AdMobPlugin::BannerView::SetPosition(int x, int y) {
  RunOnUiThread([view = jAdView, x, y] { view.Call<void>("setLayoutParams", LayoutAt(x, y).As(classes::kLayoutParams)); });
}

AdMobPlugin::InterstitialAd::InterstitialAd(AdMobModule* module, AdCategory cat, AdMobAdUnitConfig config,
                                            AdListener* listener)
    : category(cat), adConfig(std::move(config)), adListener(module, cat, listener), admobModule(module) {
  // After the module's own handlers, so they see the flag as it was.
  listener->OnAdLoaded.Add([this](AdCategory) { loaded = true; });
  // The handlers hold this, so the placement must live as long as the listener can still raise
  // events.
  listener->OnAdFailedToLoad.Add([this](AdCategory, const std::string&) { loaded = false; });
  // An interstitial is used up once shown, so closing it clears the flag just as a failed load
  // does, and LoadAd is needed again.
  listener->OnAdClosed.Add([this](AdCategory) { loaded = false; });
}

void AdMobPlugin::InterstitialAd::LoadAd() {
  // Captures this because the job assigns jInterstitialAd; the placement must not be destroyed
  // before the job has run.
  RunOnUiThread([this] {
    // Each load makes a new ad object in place of the last one, so the listener and the unit ID
    // have to be set again before loadAd.
    jInterstitialAd = JavaClass::Find(classes::kInterstitialAd).New(jActivity().As(classes::kContext));
    jInterstitialAd.Call<void>("setAdListener",
                               ForwardingListener("AdListenerImpl", "AdListener", adListener.object(), classes::kSdkAdListener));
    jInterstitialAd.Call<void>("setAdUnitId", adConfig.AdUnitId);
    jInterstitialAd.Call<void>("loadAd", BuildRequest(admobModule, AdType::Interstitial));
  });
}

void AdMobPlugin::InterstitialAd::Show() {
  RunOnUiThread([this] {
    // The handle is empty until a load job has run, and a Show before that does nothing.
    if (jInterstitialAd) jInterstitialAd.Call<void>("show");
  });
}

AdMobPlugin::RewardBasedVideoAd::RewardBasedVideoAd(AdMobModule* module, AdCategory cat, AdMobAdUnitConfig config,
                                                    VideoAdListener* listener)
    : category(cat), adConfig(std::move(config)), admobModule(module), listener_(module, cat, listener) {
  listener->OnAdLoaded.Add([this](AdCategory) { loaded = true; });
  listener->OnAdFailedToLoad.Add([this](AdCategory, const std::string&) { loaded = false; });
  listener->OnAdClosed.Add([this](AdCategory) { loaded = false; });
  RunOnUiThread([this] {
    // The SDK hands out one shared rewarded video object, so it is fetched once here and reused by
    // each load, unlike the interstitial.
    jRewardedVideAd = JavaClass::Find(classes::kMobileAds)
                          .CallStaticObject("getRewardedVideoAdInstance", classes::kRewardedVideoAd,
                                            jActivity().As(classes::kContext));
    // Set before any load is requested, so that the first load's result reaches the handlers
    // above.
    jRewardedVideAd.Call<void>("setRewardedVideoAdListener",
                               ForwardingListener("VideoAdListenerImpl", "VideoAdListener", listener_.object(),
                                                  classes::kRewardedVideoAdListener));
  });
}

void AdMobPlugin::RewardBasedVideoAd::LoadAd() {
  RunOnUiThread([this] {
    // The unit ID goes with each request, because the shared object is not tied to a unit.
    jRewardedVideAd.Call<void>("loadAd", adConfig.AdUnitId, BuildRequest(admobModule, AdType::RewardBasedVideo));
  });
}

void AdMobPlugin::RewardBasedVideoAd::Show() {
  RunOnUiThread([this] { jRewardedVideAd.Call<void>("show"); });
}

}  // namespace Quorvel
