#pragma once

#include <jni.h>

#include "platform/android/bridge/java_error.h"

namespace java_bridge {

// Every local reference made while a frame lives is freed when it ends, so
// loops and long-lived threads never run out of local references.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env, jint capacity = 16) : env_(env) {
    if (env_->PushLocalFrame(capacity) != 0) {
      ThrowIfPending(env_);
      throw BridgeError("no room for a local reference frame");
    }
  }
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

}  // namespace java_bridge
