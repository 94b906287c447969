// The Java virtual machine the process runs in, and each thread's way into it.
#pragma once

#include <jni.h>

namespace java_bridge {

// Use vm for every call into Java from now on (the Android start-up sets it
// from JNI_OnLoad; tests set the VM they created).
void UseVm(JavaVM* vm);
// Return the VM in use; throws BridgeError when none is set.
JavaVM* Vm();
// Return the calling thread's JNI environment. A thread that is not attached
// yet is attached now and detached again when it ends.
JNIEnv* Env();

}  // namespace java_bridge
