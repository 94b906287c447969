// Where a line may break, by the Unicode line breaking rules: the one seam
// between the line layout and the breaker under it. The desktop asks
// Debian's libunibreak; the browser build, which has no libunibreak, asks a
// small breaker of our own that knows the classes of the game's texts. The
// build chooses one for LineBreaksOf (MATCHSTICK_RULE_LINE_BREAKS).
#pragma once

#include <string_view>
#include <vector>

namespace platform_sdl {

enum class BreakAfter : unsigned char { None, Allowed, Mandatory };

// One character of a UTF-8 text: its code point, the byte offset just past
// it, and whether a line may start there. The last character's break is
// Mandatory (the end of the text).
struct BreakChar {
  char32_t code = 0;
  size_t end = 0;
  BreakAfter after = BreakAfter::None;
};

// The chosen breaker.
std::vector<BreakChar> LineBreaksOf(std::string_view utf8);
// Whether c is a small kana or "ー" (the class CJ, which the default rules
// treat as an ideograph).
bool IsConditionalJapaneseStarter(char32_t c);

// The two breakers behind the seam.
namespace unibreak {
std::vector<BreakChar> LineBreaksOf(std::string_view utf8);
bool IsConditionalJapaneseStarter(char32_t c);
}  // namespace unibreak
namespace rule_breaks {
std::vector<BreakChar> LineBreaksOf(std::string_view utf8);
bool IsConditionalJapaneseStarter(char32_t c);
}  // namespace rule_breaks

}  // namespace platform_sdl
