// The desktop's breaker: Debian's libunibreak.
#include "platform/sdl/line_breaks.h"

#include <linebreak.h>
// The library's table header declares C functions without saying so.
extern "C" {
#include <linebreakdef.h>
}

#include <algorithm>
#include <mutex>

namespace platform_sdl::unibreak {

std::vector<BreakChar> LineBreaksOf(std::string_view utf8) {
  static std::once_flag once;
  // The library's tables must be set up before the first query; call_once keeps concurrent first
  // callers from doing it twice.
  std::call_once(once, init_linebreak);
  const auto* bytes = reinterpret_cast<const utf8_t*>(utf8.data());
  std::vector<char> brks(utf8.size());
  set_linebreaks_utf8(bytes, utf8.size(), nullptr, brks.data());
  std::vector<BreakChar> out;
  size_t at = 0;
  while (at < utf8.size()) {
    const utf32_t c = lb_get_next_char_utf8(bytes, utf8.size(), &at);
    // The library stores a character's break at its last byte, and at is already past it: a 3-byte
    // kana at offset 0 reads brks[2].
    const char b = brks[at - 1];
    out.push_back({c, at,
                   b == LINEBREAK_MUSTBREAK    ? BreakAfter::Mandatory
                   : b == LINEBREAK_ALLOWBREAK ? BreakAfter::Allowed
                                               : BreakAfter::None});
  }
  return out;
}

bool IsConditionalJapaneseStarter(char32_t c) {
  // Counted once, up to the table's LBP_Undefined end mark, which must stay out of the search.
  static const size_t count = [] {
    size_t n = 0;
    while (lb_prop_default[n].prop != LBP_Undefined) ++n;
    return n;
  }();
  const LineBreakProperties* begin = lb_prop_default;
  const LineBreakProperties* it =
      std::upper_bound(begin, begin + count, c, [](utf32_t v, const LineBreakProperties& p) { return v < p.start; });
  // The search found the first range starting past c, so only the one before can hold it.
  if (it == begin) return false;
  --it;
  // Ranges may leave gaps, so the end is checked too.
  return c <= it->end && it->prop == LBP_CJ;
}

}  // namespace platform_sdl::unibreak
