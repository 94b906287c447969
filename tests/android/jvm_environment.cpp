#include "tests/android/jvm_environment.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "platform/android/bridge/current_activity.h"
#include "tests/android/test_vm.h"

namespace android_test {
namespace {

std::mutex outputMutex;
std::string vmOutput;

// The VM's own messages come here, so the tests can read its JNI warnings.
jint JNICALL CaptureVmOutput(FILE* stream, const char* format, va_list args) {
  char line[2048];
  va_list copy;
  va_copy(copy, args);
  const int written = std::vsnprintf(line, sizeof line, format, copy);
  va_end(copy);
  {
    std::lock_guard lock(outputMutex);
    vmOutput += line;
  }
  std::vfprintf(stream, format, args);
  return written;
}

JavaVM* startedVm = nullptr;

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    startedVm = StartVm(MATCHSTICK_ANDROID_TEST_CLASSPATH, true, &CaptureVmOutput);
    ASSERT_NE(startedVm, nullptr) << "the Java VM did not start";
    java_bridge::SetCurrentActivity(java_bridge::JavaClass::Find("android/app/Activity").New());
  }
  // A test that used JNI wrongly (an exception left pending, local references
  // piling up) fails here, whatever it checked itself.
  void TearDown() override {
    const std::vector<std::string> warnings = TakeJniWarnings();
    EXPECT_TRUE(warnings.empty()) << "the VM warned: " << (warnings.empty() ? "" : warnings.front());
  }
  // The VM stays up to the end of the process: HotSpot cannot start a second
  // one, and static objects of the tests still hold references.
};

const ::testing::Environment* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

java_bridge::JavaObject Activity() { return java_bridge::CurrentActivity(); }

void DrainUiThread() { Activity().Call<void>("drainUiThread"); }

std::vector<std::string> CallLog() {
  return Lines(java_bridge::JavaClass::Find("standin/CallLog").CallStatic<std::string>("joined"));
}

void ClearCallLog() { java_bridge::JavaClass::Find("standin/CallLog").CallStatic<void>("clear"); }

std::vector<std::string> CallsOf(const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& entry : CallLog())
    if (entry.find(text) != std::string::npos) found.push_back(entry);
  return found;
}

std::vector<std::string> TakeJniWarnings() {
  std::lock_guard lock(outputMutex);
  std::vector<std::string> warnings;
  for (const std::string& line : Lines(vmOutput))
    if (line.find("WARNING") != std::string::npos || line.find("JNI") != std::string::npos) warnings.push_back(line);
  vmOutput.clear();
  return warnings;
}

std::string JavaThreadName() {
  return java_bridge::JavaClass::Find("java/lang/Thread")
      .CallStaticObject("currentThread", "java/lang/Thread")
      .Call<std::string>("getName");
}

}  // namespace android_test
