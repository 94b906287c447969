/*
 * Keeps Java references alive across threads and calls by turning local references into shared
 * global ones, and resolves classes, methods and fields by name for the templates in the header.
 * Lookups return local references or ids and turn a pending Java exception into a JavaError. Class
 * lookup goes through one shared loader when one is set.
 */
#include "platform/android/bridge/java_object.h"

#include <algorithm>
#include <mutex>

namespace java_bridge {
namespace {

// The global reference's owner frees it from whatever thread it ends on; a
// VM already gone (the process ending) has nothing left to free.
void ReleaseGlobal(jobject ref) {
  try {
    // Env() can throw BridgeError, which must not escape a shared_ptr deleter.
    Env()->DeleteGlobalRef(ref);
  } catch (const BridgeError&) {
  }
}

std::shared_ptr<_jobject> HoldGlobal(JNIEnv* env, jobject ref) {
  if (!ref) return nullptr;
  jobject global = env->NewGlobalRef(ref);
  if (!global) throw BridgeError("the Java VM has no room for another global reference");
  return std::shared_ptr<_jobject>(global, ReleaseGlobal);
}

std::mutex loaderMutex;
JavaObject classLoader;

JavaObject CurrentLoader() {
  std::lock_guard lock(loaderMutex);
  // Returns a copy, whose own share of the reference keeps the loader alive through a lookup even
  // if UseClassLoader replaces it meanwhile.
  return classLoader;
}

}  // namespace

// A null ref skips Env(), so null objects can be made with no VM.
JavaObject::JavaObject(jobject ref, std::string className)
    : ref_(ref ? HoldGlobal(Env(), ref) : nullptr), className_(std::move(className)) {}

JavaObject JavaObject::Null(std::string className) { return JavaObject(nullptr, std::move(className)); }

JavaObject JavaObject::String(std::string_view utf8) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  // The object takes its global reference before the frame ends and frees the local string.
  return JavaObject(NewJavaString(env, utf8), "java/lang/String");
}

JavaObject JavaObject::As(std::string className) const {
  // Shares the same global reference and changes only the declared name; Java is not asked whether
  // the object really is of that class.
  JavaObject view = *this;
  view.className_ = std::move(className);
  return view;
}

// Two global references to one object may differ as pointers, so the VM has to compare them.
bool JavaObject::SameAs(const JavaObject& other) const { return Env()->IsSameObject(get(), other.get()) == JNI_TRUE; }

JavaObject JavaObject::GetObject(const std::string& name, const std::string& fieldClass) const {
  detail::RequireObject(*this, name);
  JNIEnv* env = Env();
  LocalFrame frame(env);
  const jfieldID id = detail::FieldId(env, get(), name, detail::TypeSignature(fieldClass));
  return JavaObject(env->GetObjectField(get(), id), fieldClass);
}

std::string JavaObject::ToUtf8() const {
  if (!get()) return {};
  JNIEnv* env = Env();
  // The cast is unchecked: the object must really be a java.lang.String, whatever its declared
  // class.
  return java_bridge::ToUtf8(env, static_cast<jstring>(get()));
}

JavaClass JavaClass::Find(const std::string& name) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  return JavaClass(JavaObject(detail::FindClass(env, name), "java/lang/Class"), name);
}

JavaObject JavaClass::GetStaticObject(const std::string& name, const std::string& fieldClass) const {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  const jfieldID id = detail::StaticFieldId(env, get(), name, detail::TypeSignature(fieldClass));
  return JavaObject(env->GetStaticObjectField(get(), id), fieldClass);
}

void UseClassLoader(JavaObject loader) {
  std::lock_guard lock(loaderMutex);
  classLoader = std::move(loader);
}

namespace detail {

jclass FindClass(JNIEnv* env, const std::string& name) {
  const JavaObject loader = CurrentLoader();
  if (!loader) {
    jclass found = env->FindClass(name.c_str());
    ThrowIfPending(env);
    return found;
  }
  // loadClass wants dots where FindClass wants slashes: "android/os/Build$VERSION" becomes
  // "android.os.Build$VERSION", with the $ kept.
  std::string dotted = name;
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  jclass loaderClass = env->GetObjectClass(loader.get());
  jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  ThrowIfPending(env);
  // The name string, loader class and result are local references, left for the caller's frame to
  // free.
  jobject found = env->CallObjectMethod(loader.get(), loadClass, NewJavaString(env, dotted));
  ThrowIfPending(env);
  return static_cast<jclass>(found);
}

// Searches the object's runtime class, so inherited methods are found too, but the signature must
// match the Java declaration exactly; a subclass argument needs As first.
jmethodID MethodId(JNIEnv* env, jobject obj, const std::string& name, const std::string& signature) {
  jclass cls = env->GetObjectClass(obj);
  jmethodID id = env->GetMethodID(cls, name.c_str(), signature.c_str());
  ThrowIfPending(env);
  return id;
}

jmethodID StaticMethodId(JNIEnv* env, jclass cls, const std::string& name, const std::string& signature) {
  jmethodID id = env->GetStaticMethodID(cls, name.c_str(), signature.c_str());
  ThrowIfPending(env);
  return id;
}

jfieldID FieldId(JNIEnv* env, jobject obj, const std::string& name, const std::string& signature) {
  jclass cls = env->GetObjectClass(obj);
  jfieldID id = env->GetFieldID(cls, name.c_str(), signature.c_str());
  ThrowIfPending(env);
  return id;
}

jfieldID StaticFieldId(JNIEnv* env, jclass cls, const std::string& name, const std::string& signature) {
  jfieldID id = env->GetStaticFieldID(cls, name.c_str(), signature.c_str());
  ThrowIfPending(env);
  return id;
}

void RequireObject(const JavaObject& obj, const std::string& what) {
  // Gives, for example, "getWindowManager on a null android/app/Activity".
  if (!obj) throw BridgeError(what + " on a null " + obj.className());
}

}  // namespace detail
}  // namespace java_bridge
