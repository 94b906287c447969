/*
 * Turns a class path, an optional JNI check and an optional print hook into VM options, creates
 * the VM and registers it with the bridge.
 */
#include "tests/android/test_vm.h"

#include <vector>

#include "platform/android/bridge/java_vm.h"

namespace android_test {

JavaVM* StartVm(const std::string& classPath, bool checkJni, VmOutputHook output) {
  std::string classPathOption = "-Djava.class.path=" + classPath;
  // The options hold bare pointers, so classPathOption has to live until the VM has been created.
  std::vector<JavaVMOption> options{{classPathOption.data(), nullptr}};
  if (checkJni) options.push_back({const_cast<char*>("-Xcheck:jni"), nullptr});
  if (output) options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(output)});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
  java_bridge::UseVm(vm);
  return vm;
}

}  // namespace android_test
