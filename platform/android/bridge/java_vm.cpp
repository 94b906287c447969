#include "platform/android/bridge/java_vm.h"

#include <atomic>

#include "platform/android/bridge/java_error.h"

namespace java_bridge {
namespace {

std::atomic<JavaVM*> current{nullptr};

// Detaches, when its thread ends, a thread that this bridge attached; threads
// that the VM made or attached itself stay as they are.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

thread_local ThreadAttachment attachment;

}  // namespace

void UseVm(JavaVM* vm) { current = vm; }

JavaVM* Vm() {
  JavaVM* vm = current;
  if (!vm) throw BridgeError("no Java VM is in use");
  return vm;
}

JNIEnv* Env() {
  JavaVM* vm = Vm();
  if (attachment.vm == vm) return attachment.env;
  void* env = nullptr;
  const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (state == JNI_OK) return static_cast<JNIEnv*>(env);
  if (state != JNI_EDETACHED) throw BridgeError("the Java VM refuses this thread's environment");
  if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) throw BridgeError("cannot attach this thread to the Java VM");
  attachment.vm = vm;
  attachment.env = static_cast<JNIEnv*>(env);
  return attachment.env;
}

}  // namespace java_bridge
