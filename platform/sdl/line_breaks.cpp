/*
 * Forwards both calls to one breaker chosen at compile time; with MATCHSTICK_RULE_LINE_BREAKS
 * undefined or 0, that is libunibreak.
 */
#include "platform/sdl/line_breaks.h"

namespace platform_sdl {

#if MATCHSTICK_RULE_LINE_BREAKS
namespace chosen = rule_breaks;
#else
namespace chosen = unibreak;
#endif

std::vector<BreakChar> LineBreaksOf(std::string_view utf8) { return chosen::LineBreaksOf(utf8); }
bool IsConditionalJapaneseStarter(char32_t c) { return chosen::IsConditionalJapaneseStarter(c); }

}  // namespace platform_sdl
