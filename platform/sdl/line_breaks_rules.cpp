// The browser's breaker: the pair rules of the Unicode line breaking
// algorithm (the revision libunibreak follows), over a class table that
// knows the letters, digits, punctuation and Japanese of the game's texts.
// Anything else outside the CJK blocks counts as a letter. The native tests
// check that it allows the same breaks as libunibreak in every text.
#include "platform/sdl/line_breaks.h"

#include <algorithm>
#include <iterator>

namespace platform_sdl::rule_breaks {
namespace {

enum Class : unsigned char { OP, CL, CP, QU, GL, NS, EX, SY, IS, PR, PO, NU, AL, ID, IN, HY, BA, BB, B2, ZW, CM, WJ,
                             BK, CR, LF, SP, CJ };

struct Range {
  char32_t first, last;
  Class cls;
};

// In order of code point; a code point in none of them is AL below U+2E80
// and ID in the CJK blocks.
constexpr Range kRanges[] = {
    {0x00, 0x08, CM}, {0x09, 0x09, BA}, {0x0A, 0x0A, LF}, {0x0B, 0x0C, BK}, {0x0D, 0x0D, CR}, {0x0E, 0x1F, CM},
    {0x20, 0x20, SP}, {0x21, 0x21, EX}, {0x22, 0x22, QU}, {0x24, 0x24, PR}, {0x25, 0x25, PO}, {0x27, 0x27, QU},
    {0x28, 0x28, OP}, {0x29, 0x29, CP}, {0x2B, 0x2B, PR}, {0x2C, 0x2C, IS}, {0x2D, 0x2D, HY}, {0x2E, 0x2E, IS},
    {0x2F, 0x2F, SY}, {0x30, 0x39, NU}, {0x3A, 0x3B, IS}, {0x3F, 0x3F, EX}, {0x5B, 0x5B, OP}, {0x5C, 0x5C, PR},
    {0x5D, 0x5D, CP}, {0x7B, 0x7B, OP}, {0x7C, 0x7C, BA}, {0x7D, 0x7D, CL}, {0x7F, 0x84, CM}, {0x85, 0x85, BK},
    {0x86, 0x9F, CM}, {0xA0, 0xA0, GL}, {0xA1, 0xA1, OP}, {0xA2, 0xA2, PO}, {0xA3, 0xA5, PR}, {0xAB, 0xAB, QU},
    {0xAD, 0xAD, BA}, {0xB0, 0xB0, PO}, {0xB1, 0xB1, PR}, {0xB4, 0xB4, BB}, {0xBB, 0xBB, QU}, {0xBF, 0xBF, OP},
    {0x0300, 0x036F, CM}, {0x2000, 0x2006, BA}, {0x2007, 0x2007, GL}, {0x2008, 0x200A, BA}, {0x200B, 0x200B, ZW},
    {0x200C, 0x200F, CM}, {0x2010, 0x2010, BA}, {0x2011, 0x2011, GL}, {0x2012, 0x2013, BA}, {0x2014, 0x2014, B2},
    {0x2018, 0x2019, QU}, {0x201A, 0x201A, OP}, {0x201B, 0x201D, QU}, {0x201E, 0x201E, OP}, {0x201F, 0x201F, QU},
    {0x2024, 0x2026, IN}, {0x2027, 0x2027, BA}, {0x2028, 0x2029, BK}, {0x202F, 0x202F, GL}, {0x2030, 0x2037, PO},
    {0x2039, 0x203A, QU}, {0x203C, 0x203D, NS}, {0x2044, 0x2044, IS}, {0x2060, 0x2060, WJ}, {0x20D0, 0x20FF, CM},
    {0x2212, 0x2213, PR}, {0x3000, 0x3000, ID}, {0x3001, 0x3002, CL}, {0x3005, 0x3005, NS}, {0x3008, 0x3008, OP},
    {0x3009, 0x3009, CL}, {0x300A, 0x300A, OP}, {0x300B, 0x300B, CL}, {0x300C, 0x300C, OP}, {0x300D, 0x300D, CL},
    {0x300E, 0x300E, OP}, {0x300F, 0x300F, CL}, {0x3010, 0x3010, OP}, {0x3011, 0x3011, CL}, {0x3014, 0x3014, OP},
    {0x3015, 0x3015, CL}, {0x3016, 0x3016, OP}, {0x3017, 0x3017, CL}, {0x301C, 0x301C, NS}, {0x301D, 0x301D, OP},
    {0x301E, 0x301F, CL}, {0x3041, 0x3041, CJ}, {0x3043, 0x3043, CJ}, {0x3045, 0x3045, CJ}, {0x3047, 0x3047, CJ},
    {0x3049, 0x3049, CJ}, {0x3063, 0x3063, CJ}, {0x3083, 0x3083, CJ}, {0x3085, 0x3085, CJ}, {0x3087, 0x3087, CJ},
    {0x308E, 0x308E, CJ}, {0x3095, 0x3096, CJ}, {0x3099, 0x309A, CM}, {0x309B, 0x309E, NS}, {0x30A0, 0x30A0, NS},
    {0x30A1, 0x30A1, CJ}, {0x30A3, 0x30A3, CJ}, {0x30A5, 0x30A5, CJ}, {0x30A7, 0x30A7, CJ}, {0x30A9, 0x30A9, CJ},
    {0x30C3, 0x30C3, CJ}, {0x30E3, 0x30E3, CJ}, {0x30E5, 0x30E5, CJ}, {0x30E7, 0x30E7, CJ}, {0x30EE, 0x30EE, CJ},
    {0x30F5, 0x30F6, CJ}, {0x30FB, 0x30FB, NS}, {0x30FC, 0x30FC, CJ}, {0x30FD, 0x30FE, NS}, {0x31F0, 0x31FF, CJ},
    {0xFE00, 0xFE0F, CM}, {0xFEFF, 0xFEFF, WJ}, {0xFF01, 0xFF01, EX}, {0xFF04, 0xFF04, PR}, {0xFF05, 0xFF05, PO},
    {0xFF08, 0xFF08, OP}, {0xFF09, 0xFF09, CL}, {0xFF0C, 0xFF0C, CL}, {0xFF0E, 0xFF0E, CL}, {0xFF1A, 0xFF1B, NS},
    {0xFF1F, 0xFF1F, EX}, {0xFF3B, 0xFF3B, OP}, {0xFF3D, 0xFF3D, CL}, {0xFF5B, 0xFF5B, OP}, {0xFF5D, 0xFF5D, CL},
    {0xFF5F, 0xFF5F, OP}, {0xFF60, 0xFF61, CL}, {0xFF62, 0xFF62, OP}, {0xFF63, 0xFF64, CL}, {0xFF65, 0xFF65, NS},
    {0xFF67, 0xFF70, CJ}, {0xFF9E, 0xFF9F, NS}, {0xFFE0, 0xFFE0, PO}, {0xFFE1, 0xFFE1, PR}, {0xFFE5, 0xFFE6, PR},
};

bool InCjkBlocks(char32_t c) {
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFD);
}

Class TableClass(char32_t c) {
  const Range* it = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                                     [](char32_t v, const Range& r) { return v < r.first; });
  if (it != std::begin(kRanges) && c <= (it - 1)->last) return (it - 1)->cls;
  return InCjkBlocks(c) ? ID : AL;
}

// The default rules read a small kana as an ideograph.
Class ClassOf(char32_t c) {
  const Class cls = TableClass(c);
  return cls == CJ ? ID : cls;
}

enum class Pair { Direct, Indirect, Prohibited };

bool OneOf(Class c, std::initializer_list<Class> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

// Between the last character that is not a space (before) and the next one
// (after): Direct breaks, Indirect breaks only across spaces, Prohibited never.
Pair PairOf(Class before, Class after) {
  if (before == ZW) return after == ZW ? Pair::Prohibited : Pair::Direct;
  if (OneOf(after, {CL, CP, EX, IS, SY, WJ, ZW}) || before == OP || (before == QU && after == OP) ||
      (OneOf(before, {CL, CP}) && after == NS) || (before == B2 && after == B2))
    return Pair::Prohibited;
  const bool joined =
      OneOf(before, {GL, WJ, QU, BB}) || OneOf(after, {QU, BA, HY, NS, CM}) ||
      (after == GL && !OneOf(before, {BA, HY})) || (after == IN && OneOf(before, {AL, ID, IN, NU})) ||
      (before == AL && OneOf(after, {AL, NU, PR, PO, OP})) || (before == NU && OneOf(after, {AL, NU, PR, PO, OP})) ||
      (before == ID && after == PO) || (before == PR && OneOf(after, {ID, AL, NU, OP})) ||
      (before == PO && OneOf(after, {AL, NU, OP})) || (OneOf(before, {IS, SY, HY}) && after == NU) ||
      (before == IS && after == AL) || (before == CL && OneOf(after, {PO, PR})) ||
      (before == CP && OneOf(after, {PO, PR, AL, NU}));
  return joined ? Pair::Indirect : Pair::Direct;
}

// The next code point of s from at; a byte that starts no sequence stands for itself.
char32_t NextCodePoint(std::string_view s, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > s.size()) return byte(at++);
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3F);
  at += length;
  return c;
}

}  // namespace

std::vector<BreakChar> LineBreaksOf(std::string_view utf8) {
  std::vector<BreakChar> out;
  size_t at = 0;
  while (at < utf8.size()) {
    const char32_t c = NextCodePoint(utf8, at);
    out.push_back({c, at, BreakAfter::None});
  }
  if (out.empty()) return out;
  // before: the class the next pair is read against (spaces leave it); it
  // starts a text, or a line after a mandatory break, as a word joiner.
  const auto starting = [](Class c) { return c == SP ? WJ : c == LF || c == BK ? BK : c; };
  Class before = starting(ClassOf(out[0].code));
  Class previous = ClassOf(out[0].code);
  for (size_t i = 1; i < out.size(); ++i) {
    const Class cls = ClassOf(out[i].code);
    BreakAfter& brk = out[i - 1].after;
    if (before == BK || (before == CR && cls != LF)) {
      brk = BreakAfter::Mandatory;
      before = starting(cls);
    } else if (OneOf(cls, {BK, LF})) {
      before = BK;
    } else if (cls == CR) {
      before = CR;
    } else if (cls != SP) {
      const Pair pair = PairOf(before, cls);
      if (pair == Pair::Direct || (pair == Pair::Indirect && previous == SP)) brk = BreakAfter::Allowed;
      if (cls != CM) before = cls;
    }
    previous = cls;
  }
  out.back().after = BreakAfter::Mandatory;
  return out;
}

bool IsConditionalJapaneseStarter(char32_t c) { return TableClass(c) == CJ; }

}  // namespace platform_sdl::rule_breaks
