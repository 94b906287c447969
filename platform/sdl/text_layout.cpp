/*
 * Turns text into lines in two stages: the text is first cut at its newlines, then a line that
 * measures too wide is split into unbreakable pieces, which are packed greedily back into lines.
 * Characters are decoded from UTF-8 to decide where a break may fall, but the output is built from
 * the original bytes. Widths come from the caller's measuring function, so nothing here depends on
 * a font, and no state is kept between calls.
 */
#include "platform/sdl/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace platform_sdl {
namespace {

// One unit the line breaker may not split: a word with the spaces before it,
// or a single wide character.
struct Piece {
  std::string text;
  // Spaces survive as this flag and not in the text, so a run of them becomes one space inside a
  // wrapped line and vanishes at its start.
  bool leadingSpace = false;
};

size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte stays on its own
}

// Joins the payload bits of one sequence: E3 81 82 gives 0x3000 | 0x40 | 0x02 = 0x3042.
uint32_t Decode(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
  }
}

// Characters of scripts written without spaces, where a line may break
// between any two of them.
bool BreaksAnywhere(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool NoBreakBefore(uint32_t c) {
  static constexpr uint32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0x300D, 0x300F, 0xFF09, 0x3011,
                                          0xFF01, 0xFF1F, 0x30FC, 0x3063, 0x30C3, 0x3083, 0x3085, 0x3087,
                                          0x30E3, 0x30E5, 0x30E7, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049,
                                          0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30FB, 0xFF1A, 0xFF1B};
  for (uint32_t k : kClosing)
    if (c == k) return true;
  return c == '.' || c == ',' || c == '!' || c == '?' || c == ')' || c == ':' || c == ';';
}

bool NoBreakAfter(uint32_t c) { return c == 0x300C || c == 0x300E || c == 0xFF08 || c == 0x3010 || c == '('; }

std::vector<Piece> SplitPieces(std::string_view line) {
  std::vector<Piece> pieces;
  bool pendingSpace = false;
  uint32_t last = 0;  // the previous character that was not a space
  size_t i = 0;
  while (i < line.size()) {
    // The length is cut to what is left, so a sequence broken off at the end of the line cannot
    // read past it.
    const size_t len = std::min(SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
    const std::string_view seq = line.substr(i, len);
    const uint32_t c = Decode(seq);
    i += len;
    if (c == ' ' || c == '\t') {
      pendingSpace = true;
      continue;
    }
    // A space allows a break even before closing punctuation. Without one, both neighbours must
    // permit it and at least one must be a wide character: "ab「あ」。" gives the pieces "ab" and
    // "「あ」。".
    const bool startsPiece = pieces.empty() || pendingSpace ||
                             (!NoBreakAfter(last) && !NoBreakBefore(c) && (BreaksAnywhere(c) || BreaksAnywhere(last)));
    if (startsPiece)
      pieces.push_back({std::string(seq), pendingSpace});
    else
      pieces.back().text += seq;
    pendingSpace = false;
    last = c;
  }
  return pieces;
}

void WrapLine(std::string_view line, int maxWidth, const MeasureText& measure, std::vector<std::string>& out) {
  const std::vector<Piece> pieces = SplitPieces(line);
  // A line of nothing but spaces has no pieces, yet must still take up one line.
  if (pieces.empty()) {
    out.emplace_back();
    return;
  }
  std::string current;
  for (const Piece& piece : pieces) {
    if (current.empty()) {
      current = piece.text;
      continue;
    }
    std::string candidate = current + (piece.leadingSpace ? " " : "") + piece.text;
    // The joined text is measured afresh rather than adding up widths, because kerning can change
    // the sum.
    if (measure(candidate) <= maxWidth) {
      current = std::move(candidate);
    } else {
      out.push_back(std::move(current));
      current = piece.text;
    }
  }
  out.push_back(std::move(current));
}

}  // namespace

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

}  // namespace platform_sdl
