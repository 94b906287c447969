// The app's current Android activity: set in one place by the Android
// start-up (and by tests), read by every service that needs it.
#pragma once

#include <functional>
#include <string>

#include "platform/android/bridge/java_object.h"

namespace java_bridge {

inline constexpr const char* kActivityClass = "android/app/Activity";

// Use activity as the current activity; its class loader becomes the one
// classes are looked up through. A null object forgets it (and the loader).
void SetCurrentActivity(const JavaObject& activity);
// Return the current activity; throws BridgeError when none is set.
JavaObject CurrentActivity();

// Run action on the activity's UI thread (its runOnUiThread). A failure
// inside action cannot reach the caller, who has moved on: it goes to the
// failure reporter.
void RunOnUiThread(std::function<void()> action);
// Send failures of UI-thread actions to report (nullptr: standard error).
void SetUiFailureReporter(std::function<void(const std::string&)> report);

}  // namespace java_bridge
