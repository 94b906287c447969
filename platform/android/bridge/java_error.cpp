#include "platform/android/bridge/java_error.h"

#include "platform/android/bridge/java_string.h"

namespace java_bridge {
namespace {

// Call a no-argument String method of obj; empty when it fails or gives null
// (an exception on the way is cleared: the first exception is the one reported).
std::string StringOf(JNIEnv* env, jobject obj, jclass cls, const char* method) {
  jmethodID id = env->GetMethodID(cls, method, "()Ljava/lang/String;");
  if (!id) {
    env->ExceptionClear();
    return {};
  }
  auto text = static_cast<jstring>(env->CallObjectMethod(obj, id));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  std::string result = text ? ToUtf8(env, text) : std::string();
  if (text) env->DeleteLocalRef(text);
  return result;
}

}  // namespace

JavaError::JavaError(std::string javaClass, std::string javaMessage)
    : std::runtime_error(javaMessage.empty() ? javaClass : javaClass + ": " + javaMessage),
      javaClass_(std::move(javaClass)),
      javaMessage_(std::move(javaMessage)) {}

void ThrowIfPending(JNIEnv* env) {
  if (!env->ExceptionCheck()) return;
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  jclass thrownClass = env->GetObjectClass(thrown);
  jclass classClass = env->FindClass("java/lang/Class");
  std::string className = classClass ? StringOf(env, thrownClass, classClass, "getName") : std::string();
  if (!classClass) env->ExceptionClear();
  std::string message = StringOf(env, thrown, thrownClass, "getMessage");
  if (classClass) env->DeleteLocalRef(classClass);
  env->DeleteLocalRef(thrownClass);
  env->DeleteLocalRef(thrown);
  throw JavaError(className.empty() ? "java.lang.Throwable" : className, message);
}

}  // namespace java_bridge
