// The Java VM of the Android tests: started once in the test process with
// the bridge's, the app's and the stand-ins' classes, and JNI checking on.
#pragma once

#include <string>
#include <vector>

#include "platform/android/bridge/java_object.h"

namespace android_test {

// Return the stand-in activity the VM's tests share (also the current activity).
java_bridge::JavaObject Activity();
// Wait until the activity's UI thread has run everything posted to it.
void DrainUiThread();

// Return the stand-ins' call log, one entry per call ("AdView.setAdUnitId(x) @ui-thread").
std::vector<std::string> CallLog();
void ClearCallLog();
// Return the entries of the log that contain text.
std::vector<std::string> CallsOf(const std::string& text);

// Return the lines the VM wrote about faulty JNI use since the last call
// (-Xcheck:jni warnings: a pending exception, too many local references).
std::vector<std::string> TakeJniWarnings();

// Return the name of the calling thread as Java knows it.
std::string JavaThreadName();

}  // namespace android_test
