#include "platform/sdl/text_layout.h"

#include <algorithm>

#include "platform/sdl/line_breaks.h"

namespace platform_sdl {
namespace {

bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }
bool IsDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19); }
bool IsIdeograph(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005; }

// Japanese rules the default ones leave out: a small kana or "ー" (class CJ,
// which the default rules treat as an ideograph) never starts a line, the
// letters of a katakana word stay together, and so do a number and the
// counter after it.
bool KeptTogether(char32_t before, char32_t after) {
  return IsConditionalJapaneseStarter(after) || (IsKatakana(before) && IsKatakana(after)) ||
         (IsDigit(before) && IsIdeograph(after));
}

bool IsSoftSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsSoftSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Lines of one paragraph, filled greedily from its unbreakable pieces.
std::vector<std::string> Fill(std::string_view line, const std::vector<size_t>& breaks, int maxWidth,
                              const MeasureText& measure) {
  std::vector<std::string> out;
  size_t start = 0, end = 0;  // the current line is line[start, end)
  auto close = [&] {
    out.emplace_back(TrimEnd(line.substr(start, end - start)));
  };
  for (size_t i = 0; i <= breaks.size(); ++i) {
    const size_t pieceEnd = i < breaks.size() ? breaks[i] : line.size();
    if (end > start && measure(TrimEnd(line.substr(start, pieceEnd - start))) > maxWidth) {
      close();
      start = end;
    }
    end = pieceEnd;
  }
  close();
  return out;
}

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsJapanese(char32_t c) { return (c >= 0x3000 && c <= 0x30FF) || IsIdeograph(c) || (c >= 0xFF00 && c <= 0xFFEF); }
bool EndsAPhrase(char32_t c) {
  return c == 0x3001 || c == 0x3002 || c == 0xFF01 || c == 0xFF1F || c == 0x300D || c == 0x300F || c == 0xFF09 ||
         c == 0x30FB || c == 0xFF1A;
}

// The breaks between phrases: every break of text written with spaces, and in Japanese the
// ones after punctuation and where kana endings give way to the next word's kanji or
// katakana ("いちばん|大きい"). Japanese has no spaces, so these stand in for them.
bool BetweenPhrases(char32_t before, char32_t after) {
  return EndsAPhrase(before) || (IsHiragana(before) && !IsHiragana(after));
}

// Where a run of kana may break when no phrase break fits, short of the middle of a word:
// after a particle that follows a word of kanji, katakana or digits ("マッチは|どの",
// "ランキングは|ありません"), and after the て or で that joins a verb to the one that helps it
// ("入って|いません", "楽しんで|いますか"; not "で|した").
bool BetweenWords(char32_t beforeParticle, char32_t before, char32_t after) {
  const bool particle = std::u32string_view(U"はがをにでともへのや").find(before) != std::u32string_view::npos;
  if (particle && !IsHiragana(beforeParticle)) return true;
  return (before == U'て' || before == U'で') && std::u32string_view(U"いおくみあ").find(after) != std::u32string_view::npos;
}

// The endings of verbs and of polite sentences, and the kana words of the game's texts that
// have no kanji to stand by, read as whole: a line that must break inside a run of kana breaks
// elsewhere first ("ありませ / ん", "しば / らく" are avoided).
constexpr std::u32string_view kEndings[] = {U"ません", U"ました", U"ましょう", U"でした", U"ください", U"ます",
                                            U"です", U"ている", U"ていま", U"られる", U"られ", U"できる",
                                            U"すぎて", U"しばらく", U"して", U"てから"};

bool InsideAnEnding(const std::vector<BreakChar>& chars, size_t i) {
  for (std::u32string_view ending : kEndings)
    for (size_t k = 1; k < ending.size(); ++k) {  // k letters of the ending before the break
      if (i + 1 < k || i + 1 + ending.size() - k > chars.size()) continue;
      bool match = true;
      for (size_t j = 0; j < ending.size() && match; ++j) match = chars[i + 1 - k + j].code == ending[j];
      if (match) return true;
    }
  return false;
}

// How far a line may go to find a break, from the most to the least natural.
enum class Reach { Phrases, Words, OutsideEndings };

// The breaks of `breaks` that the reach allows.
std::vector<size_t> PhraseBreaks(std::string_view line, const std::vector<size_t>& breaks, Reach reach) {
  const std::vector<BreakChar> chars = LineBreaksOf(line);
  std::vector<size_t> out;
  size_t i = 0;  // chars[i] is the character in front of break b
  for (size_t b : breaks) {
    while (chars[i].end < b) ++i;
    const char32_t before = chars[i].code, after = chars[i + 1].code;
    const char32_t beforeThat = i > 0 ? chars[i - 1].code : 0;
    const bool japanese = IsJapanese(before) || IsJapanese(after);
    const bool allowed = !japanese || BetweenPhrases(before, after) ||
                         (reach != Reach::Phrases && BetweenWords(beforeThat, before, after)) ||
                         (reach == Reach::OutsideEndings && !InsideAnEnding(chars, i));
    if (allowed) out.push_back(b);
  }
  return out;
}

int Widest(const std::vector<std::string>& lines, const MeasureText& measure) {
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, measure(l));
  return widest;
}

void WrapLine(std::string_view line, int maxWidth, const MeasureText& measure, std::vector<std::string>& out) {
  std::vector<size_t> breaks = BreakOpportunities(line);
  // Whole phrases where they fit; where one does not, whole words; where a word does not
  // either, no break inside a verb's ending; and last any break the rules allow.
  std::vector<std::string> lines;
  for (Reach reach : {Reach::Phrases, Reach::Words, Reach::OutsideEndings}) {
    std::vector<size_t> tier = PhraseBreaks(line, breaks, reach);
    lines = Fill(line, tier, maxWidth, measure);
    if (Widest(lines, measure) <= maxWidth) {
      breaks = tier;
      break;
    }
  }
  if (Widest(lines, measure) > maxWidth) lines = Fill(line, breaks, maxWidth, measure);
  // Balance: the narrowest width that still takes no more lines.
  if (lines.size() > 1) {
    int lo = 1, hi = maxWidth;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (Fill(line, breaks, mid, measure).size() <= lines.size())
        hi = mid;
      else
        lo = mid + 1;
    }
    if (hi < maxWidth) lines = Fill(line, breaks, hi, measure);
  }
  out.insert(out.end(), lines.begin(), lines.end());
}

}  // namespace

std::vector<size_t> BreakOpportunities(std::string_view line) {
  const std::vector<BreakChar> chars = LineBreaksOf(line);
  std::vector<size_t> out;
  for (size_t i = 0; i + 1 < chars.size(); ++i)
    if (chars[i].after == BreakAfter::Allowed && !KeptTogether(chars[i].code, chars[i + 1].code))
      out.push_back(chars[i].end);
  return out;
}

std::vector<std::string> WrapText(const std::string& text, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (maxWidth <= 0 || measure(line) <= maxWidth)
      lines.emplace_back(line);
    else
      WrapLine(line, maxWidth, measure, lines);
    // Checked after the line is stored, so an empty text gives one empty line and "a\n" gives two
    // lines. Callers can count on at least one.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

int AlignedLeft(engine::TextAlign align, int boxWidth, int lineWidth) {
  switch (align) {
    case engine::TextAlign::Left: return 0;
    case engine::TextAlign::Right: return boxWidth - lineWidth;
    case engine::TextAlign::Center: break;
  }
  // Negative when the line is wider than its box, so it overhangs both sides equally: (100 - 140)
  // / 2 = -20.
  return (boxWidth - lineWidth) / 2;
}

std::optional<int> ShrinkToFit(int pixelSize, int wrapWidth, const std::function<std::optional<int>(int size)>& layOut) {
  const int smallest = std::max(1, pixelSize / 2);
  for (int size = pixelSize;;) {
    const std::optional<int> widest = layOut(size);
    if (!widest) return std::nullopt;
    if (wrapWidth <= 0 || *widest <= wrapWidth || size <= smallest) return size;
    // In proportion to the overflow, and at least a pixel smaller each time.
    size = std::max(smallest, std::min(size - 1, size * wrapWidth / *widest));
  }
}

}  // namespace platform_sdl
