/*
 * Holds the process-wide current activity and posts C++ actions to its UI thread as Java
 * Runnables. Setting an activity also switches class lookup to that activity's loader; posting an
 * action needs an activity set first. One mutex guards both the activity and the failure reporter.
 */
#include "platform/android/bridge/current_activity.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/android/bridge/java_proxy.h"

namespace java_bridge {
namespace {

std::mutex activityMutex;
JavaObject activity;
std::function<void(const std::string&)> failureReporter;

void ReportFailure(const std::string& what) {
  std::function<void(const std::string&)> report;
  {
    std::lock_guard lock(activityMutex);
    report = failureReporter;
  }
  // Called on a copy, after the lock is released, so a reporter may itself call CurrentActivity or
  // SetUiFailureReporter without deadlocking.
  if (report)
    report(what);
  else
    std::fprintf(stderr, "[error] on the UI thread: %s\n", what.c_str());
}

// A Runnable that runs once; it keeps itself alive until it has run.
struct OneShotRunnable {
  std::unique_ptr<JavaProxy> proxy;
};

}  // namespace

void SetCurrentActivity(const JavaObject& next) {
  JavaObject loader;
  if (next) loader = next.CallObject("getClass", "java/lang/Class").CallObject("getClassLoader", "java/lang/ClassLoader");
  {
    std::lock_guard lock(activityMutex);
    activity = next.As(kActivityClass);
  }
  UseClassLoader(loader);
}

JavaObject CurrentActivity() {
  std::lock_guard lock(activityMutex);
  if (!activity) throw BridgeError("no Android activity is set");
  return activity;
}

void RunOnUiThread(std::function<void()> action) {
  auto runnable = std::make_shared<OneShotRunnable>();
  // The proxy's handler captures the shared pointer that owns the proxy; this cycle keeps both
  // alive until run arrives.
  runnable->proxy = std::make_unique<JavaProxy>(
      "java/lang/Runnable", [runnable, action = std::move(action)](const ProxyCall& call) mutable -> JavaObject {
        if (call.method() != "run") return {};
        try {
          action();
        } catch (const std::exception& error) {
          ReportFailure(error.what());
        }
        // Its handler is kept by the call in progress; the cycle ends here.
        auto self = std::move(runnable);
        self->proxy.reset();
        return {};
      });
  try {
    CurrentActivity().Call<void>("runOnUiThread", runnable->proxy->object());
  } catch (...) {
    // run will never come if posting failed, so the cycle is broken here or the proxy would leak.
    runnable->proxy.reset();
    throw;
  }
}

void SetUiFailureReporter(std::function<void(const std::string&)> report) {
  std::lock_guard lock(activityMutex);
  failureReporter = std::move(report);
}

}  // namespace java_bridge
