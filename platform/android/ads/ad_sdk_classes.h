// The Java classes the ad bridge reaches, in JNI form: Android's own, the ads
// SDK's and those of the app's listener library (whose package the build sets).
#pragma once

#include <string>

#include "android_settings.h"

namespace Quorvel::android_classes {

// Names are in JNI form, with slashes between packages. They are looked up as strings at run time,
// so a misspelt one still compiles and fails only when the class is first needed.
inline constexpr const char* kContext = "android/content/Context";
inline constexpr const char* kView = "android/view/View";
// A dollar sign joins a nested class to its outer class; a slash there would name a different
// class.
inline constexpr const char* kLayoutParams = "android/view/ViewGroup$LayoutParams";
// A subclass of the layout parameters above. Calls declared with the base type need the object
// presented under that base name.
inline constexpr const char* kFrameLayoutParams = "android/widget/FrameLayout$LayoutParams";
inline constexpr const char* kGravity = "android/view/Gravity";
inline constexpr const char* kResources = "android/content/res/Resources";
inline constexpr const char* kDisplayMetrics = "android/util/DisplayMetrics";
inline constexpr const char* kContentResolver = "android/content/ContentResolver";
inline constexpr const char* kSettingsSecure = "android/provider/Settings$Secure";
inline constexpr const char* kBundle = "android/os/Bundle";

// These names must survive code shrinking in the app, since a renamed class can no longer be found
// by its string.
inline constexpr const char* kMobileAds = "com/google/android/gms/ads/MobileAds";
inline constexpr const char* kAdView = "com/google/android/gms/ads/AdView";
inline constexpr const char* kAdSize = "com/google/android/gms/ads/AdSize";
inline constexpr const char* kAdRequest = "com/google/android/gms/ads/AdRequest";
inline constexpr const char* kAdRequestBuilder = "com/google/android/gms/ads/AdRequest$Builder";
// The listener library has an AdListener of its own in another package; that one is named through
// ListenerLibraryClass.
inline constexpr const char* kSdkAdListener = "com/google/android/gms/ads/AdListener";
inline constexpr const char* kInterstitialAd = "com/google/android/gms/ads/InterstitialAd";
inline constexpr const char* kRewardedVideoAd = "com/google/android/gms/ads/reward/RewardedVideoAd";
inline constexpr const char* kRewardedVideoAdListener = "com/google/android/gms/ads/reward/RewardedVideoAdListener";

// The mediation networks' classes.
inline constexpr const char* kNendAdapter = "com/google/ads/mediation/nend/NendAdapter";
inline constexpr const char* kNendInterstitialType = "com/google/ads/mediation/nend/NendAdapter$InterstitialType";
inline constexpr const char* kNendExtrasBundleBuilder = "com/google/ads/mediation/nend/NendExtrasBundleBuilder";
inline constexpr const char* kAppLovinSdk = "com/applovin/sdk/AppLovinSdk";

// Return the class name of the app's listener library ("AdListenerImpl").
inline std::string ListenerLibraryClass(const std::string& name) {
  // The package must be in slash form without a trailing slash: "a/b" with "AdListenerImpl" gives
  // "a/b/AdListenerImpl".
  return std::string(android_settings::kListenerPackage) + "/" + name;
}

}  // namespace Quorvel::android_classes
