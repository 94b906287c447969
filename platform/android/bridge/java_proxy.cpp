#include "platform/android/bridge/java_proxy.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace java_bridge {
namespace {

// Live handlers by handle. Java keeps only the number, so a call that comes
// after its C++ owner is gone finds nothing instead of freed memory.
struct HandlerRegistry {
  std::mutex mutex;
  std::unordered_map<jlong, std::shared_ptr<ProxyHandler>> handlers;
  jlong last = 0;
};

HandlerRegistry& Registry() {
  static HandlerRegistry registry;
  return registry;
}

std::shared_ptr<ProxyHandler> FindHandler(jlong handle) {
  HandlerRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  const auto found = registry.handlers.find(handle);
  return found == registry.handlers.end() ? nullptr : found->second;
}

void ThrowToJava(JNIEnv* env, const std::string& message) {
  if (env->ExceptionCheck()) return;
  jclass runtime = env->FindClass("java/lang/RuntimeException");
  if (runtime) env->ThrowNew(runtime, message.c_str());
}

// The native half of NativeInvocationHandler.invokeNative(long, String, Object[]).
jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
  try {
    const std::shared_ptr<ProxyHandler> handler = FindHandler(handle);
    if (!handler) return nullptr;
    const ProxyCall call(env, ToUtf8(env, method), args);
    const JavaObject result = (*handler)(call);
    // The global reference dies with result; Java gets a local one of its own.
    return result ? env->NewLocalRef(result.get()) : nullptr;
  } catch (const std::exception& error) {
    ThrowToJava(env, error.what());
  } catch (...) {
    ThrowToJava(env, "a C++ proxy handler failed");
  }
  return nullptr;
}

// The handler class with its native method bound, once per process.
const JavaClass& HandlerClass() {
  static const JavaClass cls = [] {
    JavaClass found = JavaClass::Find(kInvocationHandlerClass);
    JNIEnv* env = Env();
    const JNINativeMethod natives[] = {
        {const_cast<char*>("invokeNative"),
         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&InvokeNative)},
    };
    env->RegisterNatives(found.get(), natives, 1);
    ThrowIfPending(env);
    return found;
  }();
  return cls;
}

}  // namespace

ProxyCall::ProxyCall(JNIEnv* env, std::string method, jobjectArray args)
    : env_(env), method_(std::move(method)), args_(args), size_(args ? env->GetArrayLength(args) : 0) {}

jobject ProxyCall::Arg(std::size_t i) const {
  if (i >= size_) throw BridgeError(method_ + " has no argument " + std::to_string(i));
  jobject arg = env_->GetObjectArrayElement(args_, static_cast<jsize>(i));
  ThrowIfPending(env_);
  return arg;
}

int ProxyCall::IntArg(std::size_t i) const {
  LocalFrame frame(env_);
  jobject boxed = Arg(i);
  if (!boxed) throw BridgeError(method_ + " argument " + std::to_string(i) + " is null, not a number");
  return JavaObject(boxed, "java/lang/Number").Call<int>("intValue");
}

std::string ProxyCall::StringArg(std::size_t i) const {
  LocalFrame frame(env_);
  jobject text = Arg(i);
  return text ? ToUtf8(env_, static_cast<jstring>(text)) : std::string();
}

JavaObject ProxyCall::ObjectArg(std::size_t i, std::string className) const {
  LocalFrame frame(env_);
  return JavaObject(Arg(i), std::move(className));
}

JavaProxy::JavaProxy(const std::string& interfaceName, ProxyHandler handler) {
  const JavaClass& handlerClass = HandlerClass();
  HandlerRegistry& registry = Registry();
  {
    std::lock_guard lock(registry.mutex);
    handle_ = ++registry.last;
    registry.handlers.emplace(handle_, std::make_shared<ProxyHandler>(std::move(handler)));
  }
  try {
    const JavaClass iface = JavaClass::Find(interfaceName);
    const JavaObject invocationHandler = handlerClass.New(static_cast<std::int64_t>(handle_));
    // The interface's own loader, or for a system interface (no loader of its
    // own) the loader that knows the handler class.
    JavaObject loader = iface.object().CallObject("getClassLoader", "java/lang/ClassLoader");
    if (!loader) loader = handlerClass.object().CallObject("getClassLoader", "java/lang/ClassLoader");
    JNIEnv* env = Env();
    LocalFrame frame(env);
    jobjectArray interfaces = env->NewObjectArray(1, env->FindClass("java/lang/Class"), iface.get());
    ThrowIfPending(env);
    object_ = JavaClass::Find("java/lang/reflect/Proxy")
                  .CallStaticObject("newProxyInstance", "java/lang/Object", loader,
                                    JavaObject(interfaces, "[Ljava/lang/Class;"),
                                    invocationHandler.As("java/lang/reflect/InvocationHandler"))
                  .As(interfaceName);
  } catch (...) {
    std::lock_guard lock(registry.mutex);
    registry.handlers.erase(handle_);
    throw;
  }
}

JavaProxy::~JavaProxy() {
  HandlerRegistry& registry = Registry();
  std::shared_ptr<ProxyHandler> leaving;
  {
    std::lock_guard lock(registry.mutex);
    const auto found = registry.handlers.find(handle_);
    if (found == registry.handlers.end()) return;
    leaving = std::move(found->second);
    registry.handlers.erase(found);
  }
  // What the handler holds is let go outside the lock: it may own other proxies.
}

}  // namespace java_bridge
