// Texts between C++ (UTF-8) and Java (UTF-16).
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace java_bridge {

// Return a new local Java string of utf8 (a malformed byte becomes U+FFFD).
jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// Return the UTF-8 text of a Java string (an unpaired surrogate becomes U+FFFD).
std::string ToUtf8(JNIEnv* env, jstring text);

// The conversions themselves, for texts that never meet the VM.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace java_bridge
