// Java interface objects whose calls arrive in C++: a java.lang.reflect.Proxy
// whose invocation handler is a native method that reaches a C++ handler.
#pragma once

#include <jni.h>

#include <cstddef>
#include <functional>
#include <string>

#include "platform/android/bridge/java_object.h"

namespace java_bridge {

// One Java call on a proxy: the method's name and its (boxed) arguments. Only
// valid while the handler runs.
class ProxyCall {
 public:
  ProxyCall(JNIEnv* env, std::string method, jobjectArray args);

  const std::string& method() const { return method_; }
  std::size_t size() const { return size_; }
  // Return argument i unboxed from a java.lang.Number (Integer, Long...).
  int IntArg(std::size_t i) const;
  // Return argument i, a java.lang.String (empty for null).
  std::string StringArg(std::size_t i) const;
  // Return argument i declared as className.
  JavaObject ObjectArg(std::size_t i, std::string className) const;

 private:
  jobject Arg(std::size_t i) const;

  JNIEnv* env_;
  std::string method_;
  jobjectArray args_;
  std::size_t size_;
};

// What a call on a proxy does; its result goes back to Java (null for a void method).
using ProxyHandler = std::function<JavaObject(const ProxyCall&)>;

// A Java object implementing one interface, each of whose calls runs the
// handler on the calling Java thread. An exception that leaves the handler
// reaches the Java caller as a RuntimeException with its message. Once the
// C++ owner is gone, later calls from Java do nothing and return null.
class JavaProxy {
 public:
  // interfaceName in JNI form ("java/lang/Runnable").
  JavaProxy(const std::string& interfaceName, ProxyHandler handler);
  ~JavaProxy();
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  // The Java object, declared as the interface.
  const JavaObject& object() const { return object_; }

 private:
  jlong handle_;
  JavaObject object_;
};

// The bridge's own Java class that carries a proxy's calls into C++.
inline constexpr const char* kInvocationHandlerClass = "engine/bridge/NativeInvocationHandler";

}  // namespace java_bridge
