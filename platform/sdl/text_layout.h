// Breaking a text into lines that fit a width: at spaces between words, and
// between any two Japanese characters (but never before closing punctuation
// such as "、" or "」", nor after an opening bracket).
#pragma once

#include <functional>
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

// Left edge of a line of lineWidth inside a box of boxWidth, for an alignment.
int AlignedLeft(engine::TextAlign align, int boxWidth, int lineWidth);

}  // namespace platform_sdl
