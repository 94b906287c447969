// Breaking a text into lines that fit a width, where the Unicode line
// breaking rules allow (platform/sdl/line_breaks.h), with the Japanese rules on top: no
// line starts with a small kana or "ー", a katakana word stays whole, and a
// number stays with the counter after it ("11回"). A no-break space keeps
// two words together. Japanese lines break between phrases where they fit
// (after punctuation, and where kana give way to kanji or katakana). Lines
// of a wrapped text are balanced, so no word or "う。" is left alone on the
// last line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"

namespace platform_sdl {

// Width of a piece of text in pixels.
using MeasureText = std::function<int(std::string_view)>;

// Split text at its line breaks and wrap each line to maxWidth pixels
// (no wrapping when maxWidth <= 0). A word wider than maxWidth keeps a
// line to itself; UTF-8 sequences are never split.
std::vector<std::string> WrapText(const std::string& text, int maxWidth, const MeasureText& measure);

// The byte offsets of line in front of which a line may start (never 0),
// after the rules above.
std::vector<size_t> BreakOpportunities(std::string_view line);

// Left edge of a line of lineWidth inside a box of boxWidth, for an alignment.
int AlignedLeft(engine::TextAlign align, int boxWidth, int lineWidth);

// Lay a text out at pixelSize; while a word leaves its widest line wider than the box
// (wrapWidth > 0), lay it out again smaller, down to half its size. layOut(size) lays the text
// out at that size and returns its widest line's width, or nothing when it cannot (no font).
// Returns the size of the layout kept, or nothing when a layout failed. Both front ends use it.
std::optional<int> ShrinkToFit(int pixelSize, int wrapWidth, const std::function<std::optional<int>(int size)>& layOut);

// Letters of both languages whose ink reaches highest and lowest: a line's box
// holds their ink as well as the font's own ascent and descent.
inline constexpr char32_t kTallAndDeepLetters[] = U"ÅÉÖbdfghjklpqy|()[]{}「」（）【】『』";

// The vertical metrics of a text block, in pixels: each line is ascent +
// descent high, lines lie lineGap apart.
struct LineMetrics {
  int ascent = 0;   // baseline to the top of the highest ink
  int descent = 0;  // baseline to the bottom of the lowest ink (positive)
  int lineGap = 0;
  int pictureAscent = 0;  // where a line's picture has its baseline, from its top
  int lineStep() const { return ascent + descent + lineGap; }
  int BlockHeight(int lines) const { return lines <= 0 ? 0 : lines * (ascent + descent) + (lines - 1) * lineGap; }
  // The baseline of line i (0 first), from the block's top.
  int Baseline(int line) const { return line * lineStep() + ascent; }
  // The top of line i's picture in the block.
  int PictureTop(int line) const { return Baseline(line) - pictureAscent; }
};

}  // namespace platform_sdl
