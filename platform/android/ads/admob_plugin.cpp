/*
 * Holds the helpers that turn the module's settings into Java objects for the ads SDK. Positions
 * become layout parameters, sizes become SDK size objects, and error codes become text. Requests
 * are built here too, with the module's mediation list adding extras before the builder is closed.
 * Constants are read from the Android classes by name at run time instead of being copied as
 * numbers.
 */
#include "platform/android/ads/admob_plugin.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "platform/android/ads/ad_sdk_classes.h"
#include "platform/android/ads/admob_mediation_module.h"
#include "platform/android/ads/admob_module.h"
#include "platform/android/bridge/current_activity.h"

namespace Quorvel {

using java_bridge::JavaClass;
using java_bridge::JavaObject;
namespace classes = android_classes;

JavaObject AdMobPlugin::jActivity() { return java_bridge::CurrentActivity(); }

int AdMobPlugin::viewVisible() {
  // Read through the bridge on the first call and kept, as the constant does not change while the
  // app runs.
  static const int value = JavaClass::Find(classes::kView).GetStatic<int>("VISIBLE");
  return value;
}

int AdMobPlugin::viewGone() {
  static const int value = JavaClass::Find(classes::kView).GetStatic<int>("GONE");
  return value;
}

const char* AdMobPlugin::ErrorMessage(int errorCode) {
  switch (errorCode) {
    case 0: return "Internal Error";
    case 1: return "Invalid Request";
    case 2: return "Network Error";
    case 3: return "No Fill";
    default: return "Unknown Error";
  }
}

// Makes the device's test id as the MD5 of its ANDROID_ID in upper-case hex, 32 characters long.
// The digest text comes out in lower case and is raised afterwards.
std::string AdMobPlugin::getAdMobTestDeviceId() {
  const JavaObject resolver = jActivity().CallObject("getContentResolver", classes::kContentResolver);
  const JavaClass secure = JavaClass::Find(classes::kSettingsSecure);
  const std::string name = secure.GetStatic<std::string>("ANDROID_ID");
  std::string id = toMd5String(secure.CallStatic<std::string>("getString", resolver, name));
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

std::string AdMobPlugin::toMd5String(const std::string& srcStr) {
  // The deleter frees the context on the throwing path as well.
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), srcStr.data(), srcStr.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
    throw std::runtime_error("MD5 is not available from OpenSSL");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte goes first, so 0xAF becomes "af" and a small byte such as 0x05
    // keeps its zero as "05".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

JavaObject AdMobPlugin::LayoutFor(BannerAdPosition position) {
  const JavaClass gravity = JavaClass::Find(classes::kGravity);
  // Gravity values are bit flags, so one vertical and one horizontal flag are joined with OR.
  // CENTER already covers both axes.
  auto g = [&](const char* name) { return gravity.GetStatic<int>(name); };
  int place = 0;
  switch (position) {
    case BannerAdPosition::Top: place = g("TOP") | g("CENTER_HORIZONTAL"); break;
    case BannerAdPosition::Bottom: place = g("BOTTOM") | g("CENTER_HORIZONTAL"); break;
    case BannerAdPosition::TopLeft: place = g("TOP") | g("LEFT"); break;
    case BannerAdPosition::TopRight: place = g("TOP") | g("RIGHT"); break;
    case BannerAdPosition::BottomLeft: place = g("BOTTOM") | g("LEFT"); break;
    case BannerAdPosition::BottomRight: place = g("BOTTOM") | g("RIGHT"); break;
    case BannerAdPosition::Center: place = g("CENTER"); break;
  }
  const int wrap = JavaClass::Find(classes::kLayoutParams).GetStatic<int>("WRAP_CONTENT");
  return JavaClass::Find(classes::kFrameLayoutParams).New(wrap, wrap, place);
}

JavaObject AdMobPlugin::LayoutAt(int x, int y) {
  const JavaClass gravity = JavaClass::Find(classes::kGravity);
  const int wrap = JavaClass::Find(classes::kLayoutParams).GetStatic<int>("WRAP_CONTENT");
  // Anchored at the top left, so that the left and top margins set below act as the x and y
  // offsets.
  const JavaObject layout =
      JavaClass::Find(classes::kFrameLayoutParams).New(wrap, wrap, gravity.GetStatic<int>("TOP") | gravity.GetStatic<int>("LEFT"));
  const float density = jActivity()
                            .CallObject("getResources", classes::kResources)
                            .CallObject("getDisplayMetrics", classes::kDisplayMetrics)
                            .Get<float>("density");
  // Scales density-independent units to pixels, and adding one half before the cast rounds
  // non-negative values to the nearest. At density 1.5, x = 15 gives 22.5 + 0.5 = 23 pixels.
  layout.Call<void>("setMargins", static_cast<int>(density * x + 0.5f), static_cast<int>(density * y + 0.5f), 0, 0);
  return layout;
}

JavaObject AdMobPlugin::SdkSize(BannerAdSize size) {
  const JavaClass sizes = JavaClass::Find(classes::kAdSize);
  switch (size) {
    case BannerAdSize::Size_320x50: return sizes.GetStaticObject("BANNER", classes::kAdSize);
    // This size is constructed from its width and height, while the others use the SDK's named
    // constants. A value without a case of its own gets the smart banner.
    case BannerAdSize::Size_320x100: return sizes.New(320, 100);
    case BannerAdSize::Size_300x250: return sizes.GetStaticObject("MEDIUM_RECTANGLE", classes::kAdSize);
    default: return sizes.GetStaticObject("SMART_BANNER", classes::kAdSize);
  }
}

JavaObject AdMobPlugin::BuildRequest(AdMobModule* admobModule, AdType adType) {
  const JavaObject builder = JavaClass::Find(classes::kAdRequestBuilder).New();
  // Extras go in before build, because they are added to the builder and not to the finished
  // request. A new builder is made for each call, so one request's extras do not carry over to the
  // next.
  for (const auto& mediation : admobModule->mediationModuleList) mediation->RegisterAdNetworkExtras(builder, adType);
  return builder.CallObject("build", classes::kAdRequest);
}

void AdMobPlugin::Application::Initialize(const std::string& appId) {
  // The activity is passed as a Context, the parameter type that the SDK's method declares.
  JavaClass::Find(classes::kMobileAds).CallStatic<void>("initialize", jActivity().As(classes::kContext), appId);
}

}  // namespace Quorvel
