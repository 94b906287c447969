// What goes wrong on the way into Java, as C++ errors.
#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>

namespace java_bridge {

// The bridge itself cannot do what was asked (no VM, no activity, a failed attach).
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Java exception, caught and cleared: its class ("java.lang.IllegalStateException")
// and its message (empty when it had none).
class JavaError : public std::runtime_error {
 public:
  JavaError(std::string javaClass, std::string javaMessage);
  const std::string& javaClass() const { return javaClass_; }
  const std::string& javaMessage() const { return javaMessage_; }

 private:
  std::string javaClass_;
  std::string javaMessage_;
};

// If a Java exception is pending on env, clear it and throw it as a JavaError.
void ThrowIfPending(JNIEnv* env);

}  // namespace java_bridge
