/*
 * Reaches Android services by chaining Java calls through the bridge, mostly starting from the
 * current activity or a static Java class. Display figures are read afresh from a DisplayMetrics
 * object on each call, and web and store pages go out through the engine's OpenURL. Dialogs are
 * built on the UI thread, while their button listeners are C++ objects behind Java proxies. Those
 * listeners must outlive the function that made them, so they and their closures share one
 * DialogButtons until a press releases it.
 */
#include "platform/android/native_utils/native_utils_plugin.h"

#include <cstdio>

#include "android_settings.h"
#include "engine/application.h"
#include "platform/android/bridge/current_activity.h"

namespace Quorvel {

using java_bridge::JavaClass;
using java_bridge::JavaObject;

namespace {

// JNI class names separate packages with slashes and a nested class from its outer one with a
// dollar sign.
constexpr const char* kBuilder = "android/app/AlertDialog$Builder";
constexpr const char* kOnClickListener = "android/content/DialogInterface$OnClickListener";
constexpr const char* kCharSequence = "java/lang/CharSequence";

// The builder's text setters take a CharSequence, and JNI looks methods up by exact parameter
// types, so the String is redeclared as one.
JavaObject Text(const std::string& text) { return JavaObject::String(text).As(kCharSequence); }

// An application id goes into the address's query: everything but the
// characters a query value may carry as they are is percent-encoded.
std::string QueryValue(const std::string& value) {
  std::string encoded;
  // Unsigned, so that bytes from 0x80 up do not turn negative and print as eight hex digits.
  // Encoding goes byte by byte: "é" in UTF-8 becomes %C3%A9, a space %20.
  for (const unsigned char c : value) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating NUL.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

// The two listeners of one dialog. A press closes the dialog, so after the
// first press both are let go.
struct DialogButtons {
  std::unique_ptr<NativeUtilsPlugin::AndroidOnClickListener> positive;
  std::unique_ptr<NativeUtilsPlugin::AndroidOnClickListener> negative;
};

// The closure holds buttons, and buttons holds the listener that owns the closure. This cycle
// keeps both listeners alive after OpenReviewDialog returns, until a press breaks it.
std::unique_ptr<NativeUtilsPlugin::AndroidOnClickListener> Button(std::shared_ptr<DialogButtons> buttons,
                                                                  std::function<void()> pressed) {
  return std::make_unique<NativeUtilsPlugin::AndroidOnClickListener>(
      [buttons, pressed = std::move(pressed)](int) mutable {
        // Runs before the release, because resetting the listeners destroys this closure and
        // pressed with it. If it throws, the release below is skipped.
        pressed();
        // Moved to a local because the resets destroy the closure's own captures; self keeps
        // DialogButtons alive until both are done.
        auto self = std::move(buttons);
        self->positive.reset();
        self->negative.reset();
      });
}

}  // namespace

NativeUtilsPlugin::AndroidOnClickListener::AndroidOnClickListener(std::function<void(int)> action)
    : action_(std::move(action)), proxy_(kOnClickListener, [this](const java_bridge::ProxyCall& call) {
        // Argument 0 is the dialog, argument 1 the boxed button number. The action may destroy
        // this listener, so nothing after it may touch a member; the handler itself survives
        // because InvokeNative holds a shared reference to it.
        if (call.method() == "onClick") action_(call.IntArg(1));
        return JavaObject();
      }) {}

int NativeUtilsPlugin::getApiLevel() { return JavaClass::Find("android/os/Build$VERSION").GetStatic<int>("SDK_INT"); }

JavaObject NativeUtilsPlugin::getMetrics() {
  const JavaObject display = java_bridge::CurrentActivity()
                                 .CallObject("getWindowManager", "android/view/WindowManager")
                                 .CallObject("getDefaultDisplay", "android/view/Display");
  // Starts as an empty object that the display call below fills in.
  const JavaObject metrics = JavaClass::Find("android/util/DisplayMetrics").New();
  // The real size, with the system bars, is there from API level 17.
  display.Call<void>(getApiLevel() > 16 ? "getRealMetrics" : "getMetrics", metrics);
  return metrics;
}

// Scaled density includes the user's font size setting, so the result depends on it: 1080 pixels
// at 3.0 give 360, but at 3.6 (font scale 1.2) only 300.
float NativeUtilsPlugin::GetWidth() {
  const JavaObject metrics = getMetrics();
  return static_cast<float>(metrics.Get<int>("widthPixels")) / metrics.Get<float>("scaledDensity");
}

float NativeUtilsPlugin::GetHeight() {
  const JavaObject metrics = getMetrics();
  return static_cast<float>(metrics.Get<int>("heightPixels")) / metrics.Get<float>("scaledDensity");
}

float NativeUtilsPlugin::GetScale() { return getMetrics().Get<float>("scaledDensity"); }

void NativeUtilsPlugin::ShowWebView(const std::string& url) { engine::Application::OpenURL(url); }

// Only the language part of the locale is returned, without the region: en_US gives "en".
std::string NativeUtilsPlugin::GetLanguage() {
  return JavaClass::Find("java/util/Locale").CallStaticObject("getDefault", "java/util/Locale").Call<std::string>("getLanguage");
}

std::string NativeUtilsPlugin::StorePageAddress(const std::string& appId) {
  return std::string(android_settings::kStoreWebHost) + "/store/apps/details?id=" + QueryValue(appId);
}

void NativeUtilsPlugin::OpenReview(const std::string& appId) { engine::Application::OpenURL(StorePageAddress(appId)); }

void NativeUtilsPlugin::OpenReviewDialog(const std::string& appId, const std::string& title, const std::string& message,
                                         const std::string& okButton, const std::string& cancelButton,
                                         std::function<void(bool)> callback) {
  // Allocated before either listener exists, since each closure needs the shared pointer to
  // release the pair.
  auto buttons = std::make_shared<DialogButtons>();
  // The store page opens before the callback hears of it; if opening throws, the callback is not
  // called.
  buttons->positive = Button(buttons, [appId, callback] {
    OpenReview(appId);
    if (callback) callback(true);
  });
  buttons->negative = Button(buttons, [callback] {
    if (callback) callback(false);
  });
  // Android builds and shows dialogs on its UI thread only.
  java_bridge::RunOnUiThread([buttons, title, message, okButton, cancelButton] {
    JavaClass::Find(kBuilder)
        .New(java_bridge::CurrentActivity().As("android/content/Context"))
        .CallObject("setTitle", kBuilder, Text(title))
        .CallObject("setMessage", kBuilder, Text(message))
        .CallObject("setPositiveButton", kBuilder, Text(okButton), buttons->positive->object())
        .CallObject("setNegativeButton", kBuilder, Text(cancelButton), buttons->negative->object())
        .CallObject("show", "android/app/AlertDialog");
  });
}

// With a null listener Android simply closes the dialog on a press, so no proxy has to be kept
// alive here.
void NativeUtilsPlugin::Alert(const std::string& title, const std::string& message) {
  java_bridge::RunOnUiThread([title, message] {
    JavaClass::Find(kBuilder)
        .New(java_bridge::CurrentActivity().As("android/content/Context"))
        .CallObject("setTitle", kBuilder, Text(title))
        .CallObject("setMessage", kBuilder, Text(message))
        .CallObject("setPositiveButton", kBuilder, Text("OK"), JavaObject::Null(kOnClickListener))
        .CallObject("show", "android/app/AlertDialog");
  });
}

// The canonical path is absolute, with symbolic links and dot segments resolved, so it may differ
// in spelling from the path getFilesDir itself reports.
std::string NativeUtils::GetDataDirectory() {
  return java_bridge::CurrentActivity().CallObject("getFilesDir", "java/io/File").Call<std::string>("getCanonicalPath");
}

std::string NativeUtils::GetCacheDirectory() {
  return java_bridge::CurrentActivity().CallObject("getCacheDir", "java/io/File").Call<std::string>("getCanonicalPath");
}

}  // namespace Quorvel
