// Where the Android app's Java VM meets the bridge: the VM calls JNI_OnLoad
// when the app's native library is loaded. (Tests hand the bridge the VM
// they start themselves.)
#include <jni.h>

#include "platform/android/bridge/java_vm.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  java_bridge::UseVm(vm);
  return JNI_VERSION_1_6;
}
