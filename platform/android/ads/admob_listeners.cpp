// The SDK's Java callbacks, arriving through the app's listener library on
// the SDK's own thread. Closed goes over to the module's main thread; the
// rest are raised where they arrive.
#include "platform/android/ads/ad_sdk_classes.h"
#include "platform/android/ads/admob_module.h"
#include "platform/android/ads/admob_plugin.h"

namespace Quorvel {

using java_bridge::JavaObject;
using java_bridge::ProxyCall;

// The Java-side proxy passes its calls to Handle through the captured this, so this object must
// keep its address and outlive the last callback. Module and listener are held as plain pointers
// and are not freed here.
AdMobPlugin::AdMobAdListener::AdMobAdListener(AdMobModule* module, AdCategory category, AdListener* listener)
    : admobModule(module),
      adCategory(category),
      adListener(listener),
      proxy_(android_classes::ListenerLibraryClass("AdListener"), [this](const ProxyCall& call) { return Handle(call); }) {}

// Picks the event by the Java method's name. A name that matches nothing falls through to the
// empty result, which suits callbacks that return void.
JavaObject AdMobPlugin::AdMobAdListener::Handle(const ProxyCall& call) {
  const std::string& method = call.method();
  if (method == "onAdLoaded") {
    adListener->InvokeAdLoaded(adCategory);
  } else if (method == "onAdFailedToLoad") {
    // The first argument is the SDK's integer error code, passed on as text: 3 becomes "No Fill".
    adListener->InvokeAdFailedToLoad(adCategory, ErrorMessage(call.IntArg(0)));
  } else if (method == "onAdOpened") {
    adListener->InvokeAdOpening(adCategory);
  } else if (method == "onAdLeftApplication") {
    adListener->InvokeAdLeavingApplication(adCategory);
  } else if (method == "onAdClosed") {
    // Listener and category are copied into the closure, so it does not need this object when it
    // runs in a later frame. The listener itself must still exist then.
    admobModule->Behaviour->RunOnMainThread([listener = adListener, category = adCategory] { listener->InvokeAdClosed(category); });
  }
  // onAdClicked and onAdImpression: nothing.
  return {};
}

AdMobPlugin::AdMobVideoAdListener::AdMobVideoAdListener(AdMobModule* module, AdCategory category,
                                                        VideoAdListener* listener)
    : admobModule(module),
      adCategory(category),
      adListener(listener),
      proxy_(android_classes::ListenerLibraryClass("VideoAdListener"),
             [this](const ProxyCall& call) { return Handle(call); }) {}

// Works as the plain listener's Handle does, with the longer rewarded-video names and a reward
// event besides. The reward is raised on arrival while closing may wait for a frame, so a reward
// that arrives before the close has been recorded when the close handlers run.
JavaObject AdMobPlugin::AdMobVideoAdListener::Handle(const ProxyCall& call) {
  const std::string& method = call.method();
  if (method == "onRewardedVideoAdLoaded") {
    adListener->InvokeAdLoaded(adCategory);
  } else if (method == "onRewardedVideoAdFailedToLoad") {
    adListener->InvokeAdFailedToLoad(adCategory, ErrorMessage(call.IntArg(0)));
  } else if (method == "onRewardedVideoAdOpened") {
    adListener->InvokeAdOpening(adCategory);
  } else if (method == "onRewardedVideoAdLeftApplication") {
    adListener->InvokeAdLeavingApplication(adCategory);
  } else if (method == "onRewardedVideoAdClosed") {
    admobModule->Behaviour->RunOnMainThread([listener = adListener, category = adCategory] { listener->InvokeAdClosed(category); });
  } else if (method == "onRewarded") {
    // The reward's type and amount are not the game's business.
    adListener->InvokeAdRewarded(adCategory);
  }
  // onRewardedVideoStarted: nothing.
  return {};
}

}  // namespace Quorvel
