// Starting the Java VM of a test or benchmark process.
#pragma once

#include <jni.h>

#include <cstdio>
#include <string>

namespace android_test {

// The VM's printed messages, for a program that wants to read them.
using VmOutputHook = jint(JNICALL*)(FILE* stream, const char* format, va_list args);

// Start a VM with classPath (jars joined by ':') and JNI checking when
// checkJni, and hand it to the bridge; nullptr when it cannot start.
JavaVM* StartVm(const std::string& classPath, bool checkJni, VmOutputHook output = nullptr);

}  // namespace android_test
