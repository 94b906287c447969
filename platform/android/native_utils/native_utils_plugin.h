// A few Android services the engine does not offer itself, reached through
// the engine's Java bridge from the current activity: the display's size in
// density-independent units, the system language, the store's page for the
// app, and system alert dialogs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/android/bridge/java_object.h"
#include "platform/android/bridge/java_proxy.h"

namespace Quorvel {

class NativeUtilsPlugin {
 public:
  // A Java DialogInterface$OnClickListener whose onClick(dialog, which) calls action(which).
  class AndroidOnClickListener {
   public:
    explicit AndroidOnClickListener(std::function<void(int)> action);
    const java_bridge::JavaObject& object() const { return proxy_.object(); }

   private:
    std::function<void(int)> action_;
    java_bridge::JavaProxy proxy_;
  };

  // Return the display's width in pixels divided by its scaled density.
  static float GetWidth();
  // Return the display's height in pixels divided by its scaled density.
  static float GetHeight();
  // Return the display's scaled density.
  static float GetScale();
  // Open url with the engine's open-URL facility.
  static void ShowWebView(const std::string& url);
  // Return the system's default language code ("en", "ja").
  static std::string GetLanguage();
  // Open the store's page for the app appId.
  static void OpenReview(const std::string& appId);
  // Show a two-button alert: ok opens the store's page for appId, then calls
  // callback(true); cancel calls callback(false). Either with no callback
  // just closes. The callback runs on the thread Android reports the press on.
  static void OpenReviewDialog(const std::string& appId, const std::string& title, const std::string& message,
                               const std::string& okButton, const std::string& cancelButton,
                               std::function<void(bool)> callback);
  // Show a one-button ("OK") alert that only closes.
  static void Alert(const std::string& title, const std::string& message);

  // Return the address of the store's page for appId.
  static std::string StorePageAddress(const std::string& appId);

 private:
  static java_bridge::JavaObject getMetrics();
  static int getApiLevel();
};

// The native utilities with the app's files and cache folders.
class NativeUtils : public NativeUtilsPlugin {
 public:
  // Return the canonical path of the activity's files folder.
  static std::string GetDataDirectory();
  // Return the canonical path of the activity's cache folder.
  static std::string GetCacheDirectory();
};

}  // namespace Quorvel
