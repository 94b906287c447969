/*
 * Converts text between UTF-8 and UTF-16 by taking it one code point at a time, with U+FFFD
 * standing in for whatever is malformed, so bad input does not stop a conversion. The two JNI
 * functions add only the copy into or out of the VM. They use JNI's UTF-16 calls because its "UTF"
 * calls speak modified UTF-8, which writes NUL and code points above U+FFFF differently.
 */
#include "platform/android/bridge/java_string.h"

#include "platform/android/bridge/java_error.h"

namespace java_bridge {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decode one code point at text[i], moving i past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // The caller guarantees i < text.size(). At least this byte is consumed whatever follows, so the
  // caller's loop always ends.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t point = 0;
  // Smallest value that needs this many bytes; C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, point = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, point = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, point = lead & 0x07, least = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed and starts the next code point: E2 41 gives U+FFFD, then
    // "A".
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  // Overlong forms, surrogates and points past Unicode are not text.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kReplacement;
  return point;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t point = NextCodePoint(utf8, i);
    if (point >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction: the top ten bits give D83D, the low ten DE00.
      out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(point);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    // A high surrogate counts only with a low one right after it; ++i below then consumes that
    // second unit.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

jstring NewJavaString(JNIEnv* env, std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
  ThrowIfPending(env);
  return text;
}

std::string ToUtf8(JNIEnv* env, jstring text) {
  const jsize length = env->GetStringLength(text);
  // text must not be null; ProxyCall::StringArg checks before calling.
  std::u16string utf16(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
  ThrowIfPending(env);
  return Utf16ToUtf8(utf16);
}

}  // namespace java_bridge
