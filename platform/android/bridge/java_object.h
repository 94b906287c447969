// Java objects and classes held from C++: global references released when
// their last C++ owner goes, and method calls, field reads and constructors
// by name, with the JNI signature built from the C++ argument and result types.
//
//   JavaObject display = activity.CallObject("getWindowManager", "android/view/WindowManager")
//                            .CallObject("getDefaultDisplay", "android/view/Display");
//   int sdk = JavaClass::Find("android/os/Build$VERSION").GetStatic<int>("SDK_INT");
//
// C++ types and their Java types: bool Z, std::int8_t B, char16_t C,
// std::int16_t S, int I, std::int64_t J, float F, double D, std::string and
// const char* java.lang.String, JavaObject its declared class. Every call runs
// in a local frame, and a Java exception it raises becomes a JavaError.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/android/bridge/java_error.h"
#include "platform/android/bridge/java_string.h"
#include "platform/android/bridge/java_vm.h"
#include "platform/android/bridge/local_frame.h"

namespace java_bridge {

class JavaObject {
 public:
  // The null reference, declared as java.lang.Object.
  JavaObject() = default;
  // Hold ref (a new global reference; a local ref stays the caller's to free)
  // declared as className, in JNI form ("android/view/View", "a/b/Outer$Inner").
  JavaObject(jobject ref, std::string className);

  // Return a null reference declared as className (for an argument "no listener").
  static JavaObject Null(std::string className);
  // Return a new java.lang.String of utf8.
  static JavaObject String(std::string_view utf8);

  jobject get() const { return ref_.get(); }
  explicit operator bool() const { return ref_ != nullptr; }
  // The class the object is declared as in signatures.
  const std::string& className() const { return className_; }
  // Return the same object declared as className (a superclass or an
  // interface it implements), as a method's signature names it.
  JavaObject As(std::string className) const;
  // Return true if both hold the same Java object (or both are null).
  bool SameAs(const JavaObject& other) const;

  // Call the method name with args; R is void, a primitive or std::string.
  template <class R, class... Args>
  R Call(const std::string& name, const Args&... args) const;
  // Call the method name, whose result is an object of returnClass.
  template <class... Args>
  JavaObject CallObject(const std::string& name, const std::string& returnClass, const Args&... args) const;
  // Return the field name; R is a primitive or std::string.
  template <class R>
  R Get(const std::string& name) const;
  // Return the object field name of fieldClass.
  JavaObject GetObject(const std::string& name, const std::string& fieldClass) const;

  // Return the text of a java.lang.String object (empty for null).
  std::string ToUtf8() const;

 private:
  std::shared_ptr<_jobject> ref_;
  std::string className_ = "java/lang/Object";
};

// A Java class, for its constructors, static methods and static fields.
class JavaClass {
 public:
  // Return the class named name in JNI form; throws JavaError when there is none.
  static JavaClass Find(const std::string& name);

  const std::string& name() const { return name_; }
  jclass get() const { return static_cast<jclass>(class_.get()); }
  // The class object itself (a java.lang.Class).
  const JavaObject& object() const { return class_; }

  // Return a new object of this class made by the constructor that takes args.
  template <class... Args>
  JavaObject New(const Args&... args) const;
  // Call the static method name; R is void, a primitive or std::string.
  template <class R, class... Args>
  R CallStatic(const std::string& name, const Args&... args) const;
  template <class... Args>
  JavaObject CallStaticObject(const std::string& name, const std::string& returnClass, const Args&... args) const;
  template <class R>
  R GetStatic(const std::string& name) const;
  JavaObject GetStaticObject(const std::string& name, const std::string& fieldClass) const;
  // Set the static field name (R a primitive).
  template <class R>
  void SetStatic(const std::string& name, R value) const;

 private:
  JavaClass(JavaObject cls, std::string name) : class_(std::move(cls)), name_(std::move(name)) {}
  JavaObject class_;
  std::string name_;
};

// Look classes up through loader (the app's class loader: threads that Java
// did not start see only the system classes through FindClass); a null loader
// goes back to FindClass.
void UseClassLoader(JavaObject loader);

namespace detail {

// Return a new local reference to the class name.
jclass FindClass(JNIEnv* env, const std::string& name);
jmethodID MethodId(JNIEnv* env, jobject obj, const std::string& name, const std::string& signature);
jmethodID StaticMethodId(JNIEnv* env, jclass cls, const std::string& name, const std::string& signature);
jfieldID FieldId(JNIEnv* env, jobject obj, const std::string& name, const std::string& signature);
jfieldID StaticFieldId(JNIEnv* env, jclass cls, const std::string& name, const std::string& signature);
void RequireObject(const JavaObject& obj, const std::string& what);

inline std::string SignatureOf(bool) { return "Z"; }
inline std::string SignatureOf(std::int8_t) { return "B"; }
inline std::string SignatureOf(char16_t) { return "C"; }
inline std::string SignatureOf(std::int16_t) { return "S"; }
inline std::string SignatureOf(int) { return "I"; }
inline std::string SignatureOf(std::int64_t) { return "J"; }
inline std::string SignatureOf(float) { return "F"; }
inline std::string SignatureOf(double) { return "D"; }
inline std::string SignatureOf(const std::string&) { return "Ljava/lang/String;"; }
inline std::string SignatureOf(const char*) { return "Ljava/lang/String;"; }
// The signature of a class given in JNI form; an array class ("[I") is its own.
inline std::string TypeSignature(const std::string& className) {
  return className.starts_with('[') ? className : "L" + className + ";";
}
inline std::string SignatureOf(const JavaObject& obj) { return TypeSignature(obj.className()); }

inline jvalue ValueOf(JNIEnv*, bool v) { jvalue j; j.z = v ? JNI_TRUE : JNI_FALSE; return j; }
inline jvalue ValueOf(JNIEnv*, std::int8_t v) { jvalue j; j.b = v; return j; }
inline jvalue ValueOf(JNIEnv*, char16_t v) { jvalue j; j.c = v; return j; }
inline jvalue ValueOf(JNIEnv*, std::int16_t v) { jvalue j; j.s = v; return j; }
inline jvalue ValueOf(JNIEnv*, int v) { jvalue j; j.i = v; return j; }
inline jvalue ValueOf(JNIEnv*, std::int64_t v) { jvalue j; j.j = v; return j; }
inline jvalue ValueOf(JNIEnv*, float v) { jvalue j; j.f = v; return j; }
inline jvalue ValueOf(JNIEnv*, double v) { jvalue j; j.d = v; return j; }
// A local string, freed with the call's frame.
inline jvalue ValueOf(JNIEnv* env, const std::string& v) { jvalue j; j.l = NewJavaString(env, v); return j; }
inline jvalue ValueOf(JNIEnv* env, const char* v) { jvalue j; j.l = NewJavaString(env, v); return j; }
inline jvalue ValueOf(JNIEnv*, const JavaObject& v) { jvalue j; j.l = v.get(); return j; }

template <class... Args>
std::string MethodSignature(const char* result, const Args&... args) {
  std::string signature = "(";
  ((signature += SignatureOf(args)), ...);
  return signature + ")" + result;
}

// How each result type is called and read.
template <class R>
struct Result;

#define JAVA_BRIDGE_PRIMITIVE_RESULT(Type, JniType, Letter, Name)                                            \
  template <>                                                                                              \
  struct Result<Type> {                                                                                    \
    static constexpr const char* kSignature = Letter;                                                     \
    static Type Call(JNIEnv* env, jobject obj, jmethodID id, const jvalue* args) {                        \
      const JniType value = env->Call##Name##MethodA(obj, id, args);                                       \
      ThrowIfPending(env);                                                                                 \
      return static_cast<Type>(value);                                                                     \
    }                                                                                                      \
    static Type CallStatic(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {                   \
      const JniType value = env->CallStatic##Name##MethodA(cls, id, args);                                 \
      ThrowIfPending(env);                                                                                 \
      return static_cast<Type>(value);                                                                     \
    }                                                                                                      \
    static Type Field(JNIEnv* env, jobject obj, jfieldID id) { return static_cast<Type>(env->Get##Name##Field(obj, id)); } \
    static Type StaticField(JNIEnv* env, jclass cls, jfieldID id) {                                         \
      return static_cast<Type>(env->GetStatic##Name##Field(cls, id));                                       \
    }                                                                                                      \
    static void SetStaticField(JNIEnv* env, jclass cls, jfieldID id, Type value) {                         \
      env->SetStatic##Name##Field(cls, id, static_cast<JniType>(value));                                    \
    }                                                                                                      \
  };

JAVA_BRIDGE_PRIMITIVE_RESULT(bool, jboolean, "Z", Boolean)
JAVA_BRIDGE_PRIMITIVE_RESULT(std::int8_t, jbyte, "B", Byte)
JAVA_BRIDGE_PRIMITIVE_RESULT(char16_t, jchar, "C", Char)
JAVA_BRIDGE_PRIMITIVE_RESULT(std::int16_t, jshort, "S", Short)
JAVA_BRIDGE_PRIMITIVE_RESULT(int, jint, "I", Int)
JAVA_BRIDGE_PRIMITIVE_RESULT(std::int64_t, jlong, "J", Long)
JAVA_BRIDGE_PRIMITIVE_RESULT(float, jfloat, "F", Float)
JAVA_BRIDGE_PRIMITIVE_RESULT(double, jdouble, "D", Double)
#undef JAVA_BRIDGE_PRIMITIVE_RESULT

template <>
struct Result<void> {
  static constexpr const char* kSignature = "V";
  static void Call(JNIEnv* env, jobject obj, jmethodID id, const jvalue* args) {
    env->CallVoidMethodA(obj, id, args);
    ThrowIfPending(env);
  }
  static void CallStatic(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
    env->CallStaticVoidMethodA(cls, id, args);
    ThrowIfPending(env);
  }
};

// A java.lang.String result, as UTF-8 (null as the empty text).
template <>
struct Result<std::string> {
  static constexpr const char* kSignature = "Ljava/lang/String;";
  static std::string Text(JNIEnv* env, jobject text) {
    return text ? ToUtf8(env, static_cast<jstring>(text)) : std::string();
  }
  static std::string Call(JNIEnv* env, jobject obj, jmethodID id, const jvalue* args) {
    jobject text = env->CallObjectMethodA(obj, id, args);
    ThrowIfPending(env);
    return Text(env, text);
  }
  static std::string CallStatic(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
    jobject text = env->CallStaticObjectMethodA(cls, id, args);
    ThrowIfPending(env);
    return Text(env, text);
  }
  static std::string Field(JNIEnv* env, jobject obj, jfieldID id) { return Text(env, env->GetObjectField(obj, id)); }
  static std::string StaticField(JNIEnv* env, jclass cls, jfieldID id) {
    return Text(env, env->GetStaticObjectField(cls, id));
  }
};

// Room in a call's frame: its arguments and a few references of the lookup.
constexpr jint FrameFor(std::size_t arguments) { return static_cast<jint>(arguments) + 8; }

}  // namespace detail

template <class R, class... Args>
R JavaObject::Call(const std::string& name, const Args&... args) const {
  detail::RequireObject(*this, name);
  JNIEnv* env = Env();
  LocalFrame frame(env, detail::FrameFor(sizeof...(Args)));
  const jvalue values[] = {detail::ValueOf(env, args)..., jvalue{}};
  const jmethodID id =
      detail::MethodId(env, get(), name, detail::MethodSignature(detail::Result<R>::kSignature, args...));
  return detail::Result<R>::Call(env, get(), id, values);
}

template <class... Args>
JavaObject JavaObject::CallObject(const std::string& name, const std::string& returnClass, const Args&... args) const {
  detail::RequireObject(*this, name);
  JNIEnv* env = Env();
  LocalFrame frame(env, detail::FrameFor(sizeof...(Args)));
  const jvalue values[] = {detail::ValueOf(env, args)..., jvalue{}};
  const std::string result = detail::TypeSignature(returnClass);
  const jmethodID id = detail::MethodId(env, get(), name, detail::MethodSignature(result.c_str(), args...));
  jobject found = env->CallObjectMethodA(get(), id, values);
  ThrowIfPending(env);
  return JavaObject(found, returnClass);
}

template <class R>
R JavaObject::Get(const std::string& name) const {
  detail::RequireObject(*this, name);
  JNIEnv* env = Env();
  LocalFrame frame(env);
  const jfieldID id = detail::FieldId(env, get(), name, detail::Result<R>::kSignature);
  return detail::Result<R>::Field(env, get(), id);
}

template <class... Args>
JavaObject JavaClass::New(const Args&... args) const {
  JNIEnv* env = Env();
  LocalFrame frame(env, detail::FrameFor(sizeof...(Args)));
  const jvalue values[] = {detail::ValueOf(env, args)..., jvalue{}};
  jmethodID id = env->GetMethodID(get(), "<init>", detail::MethodSignature("V", args...).c_str());
  ThrowIfPending(env);
  jobject made = env->NewObjectA(get(), id, values);
  ThrowIfPending(env);
  return JavaObject(made, name_);
}

template <class R, class... Args>
R JavaClass::CallStatic(const std::string& name, const Args&... args) const {
  JNIEnv* env = Env();
  LocalFrame frame(env, detail::FrameFor(sizeof...(Args)));
  const jvalue values[] = {detail::ValueOf(env, args)..., jvalue{}};
  const jmethodID id =
      detail::StaticMethodId(env, get(), name, detail::MethodSignature(detail::Result<R>::kSignature, args...));
  return detail::Result<R>::CallStatic(env, get(), id, values);
}

template <class... Args>
JavaObject JavaClass::CallStaticObject(const std::string& name, const std::string& returnClass,
                                       const Args&... args) const {
  JNIEnv* env = Env();
  LocalFrame frame(env, detail::FrameFor(sizeof...(Args)));
  const jvalue values[] = {detail::ValueOf(env, args)..., jvalue{}};
  const std::string result = detail::TypeSignature(returnClass);
  const jmethodID id = detail::StaticMethodId(env, get(), name, detail::MethodSignature(result.c_str(), args...));
  jobject found = env->CallStaticObjectMethodA(get(), id, values);
  ThrowIfPending(env);
  return JavaObject(found, returnClass);
}

template <class R>
R JavaClass::GetStatic(const std::string& name) const {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  const jfieldID id = detail::StaticFieldId(env, get(), name, detail::Result<R>::kSignature);
  return detail::Result<R>::StaticField(env, get(), id);
}

template <class R>
void JavaClass::SetStatic(const std::string& name, R value) const {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  const jfieldID id = detail::StaticFieldId(env, get(), name, detail::Result<R>::kSignature);
  detail::Result<R>::SetStaticField(env, get(), id, value);
}

}  // namespace java_bridge
