#include "tools/stagetool/stage_art.h"

#include <algorithm>
#include <vector>

#include "board/core/digits.h"
#include "board/core/slot_layout.h"

namespace stagetool {
namespace {

bool Has(const Bits& bits, int row, int bit) { return (board::RowOrZero(bits, row) >> bit) & 1; }

std::string FormName(int form) {
  switch (form) {
    case board::kFormSquare: return "squares";
    case board::kFormTriangle: return "triangles";
    case board::kFormDigit: return "equation";
    default: return "number";
  }
}

std::string OperationName(int operation) {
  switch (operation) {
    case board::kOperationAdd: return "add";
    case board::kOperationDelete: return "delete";
    default: return "move";
  }
}

std::string DrawSquares(const board::Stage& stage, const Bits& bits) {
  std::string out;
  for (int r = 0; r <= stage.height; ++r) {
    for (int c = 0; c < stage.width; ++c) out += Has(bits, r, 61 - 2 * c) ? "+--" : "+  ";
    out += "+\n";
    if (r == stage.height) break;
    for (int c = 0; c <= stage.width; ++c) {
      out += Has(bits, r, 62 - 2 * c) ? '|' : ' ';
      if (c < stage.width) out += "  ";
    }
    out += '\n';
  }
  return out;
}

// Each cell row takes two text lines, each unit triangle four columns:
//    __
//   /\  /\      an up triangle is /\ over /__\, a down triangle \  / over \/, and a
//  /__\/__\     horizontal is drawn on the line above the cell row whose top edge it is.
// Odd rows sit half a triangle (two columns) to the left, as on the board.
std::string DrawTriangles(const board::Stage& stage, const Bits& bits) {
  const int h = stage.height;
  const int w = stage.width;
  const int columns = 4 * w + 12;
  std::vector<std::string> lines(2 * h + 1, std::string(columns, ' '));
  auto put = [&](int line, int col, char c) {
    if (line >= 0 && line < static_cast<int>(lines.size()) && col >= 0 && col < columns) lines[line][col] = c;
  };
  for (int l = 0; l <= h; ++l) {
    const int shift = 2 - (l % 2 == 1 ? 2 : 0);
    const bool odd = l % 2 == 1;
    for (int i = odd ? 1 : 0; i <= (odd ? 3 * w + 3 : 3 * w + 1); ++i) {
      const int m = i % 3;
      if (!Has(bits, l, 63 - i) || (l == h && m != 2)) continue;
      if (m == 0) {  // left side of the up triangle starting here
        const int x = 4 * (i / 3) + shift;
        put(2 * l + 1, x + 1, '/');
        put(2 * l + 2, x, '/');
      } else if (m == 1) {  // right side of the up triangle to its left
        const int x = 4 * ((i - 1) / 3) + shift;
        put(2 * l + 1, x + 2, '\\');
        put(2 * l + 2, x + 3, '\\');
      } else {  // top edge of the down triangle here, bottom of the up triangle above
        const int x = 4 * ((i - 2) / 3) + 2 + shift;
        put(2 * l, x + 1, '_');
        put(2 * l, x + 2, '_');
      }
    }
  }
  for (auto& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  // Rows left empty at the top (the board skips an empty first row) are not drawn.
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); });
  std::string out;
  for (auto it = first; it != lines.end(); ++it) out += *it + '\n';
  return out;
}

// Three text lines per symbol: the top stroke, then upper sides and middle, then lower sides
// and bottom.
struct Glyph {
  std::string top, middle, bottom;
};

Glyph DigitGlyph(std::uint8_t byte) {
  auto at = [&](std::uint8_t segment, char c) { return (byte & segment) ? c : ' '; };
  return {std::string{' ', at(board::kSegTop, '_'), ' '},
          std::string{at(board::kSegUpperLeft, '|'), at(board::kSegMiddle, '_'), at(board::kSegUpperRight, '|')},
          std::string{at(board::kSegLowerLeft, '|'), at(board::kSegBottom, '_'), at(board::kSegLowerRight, '|')}};
}

Glyph SymbolGlyph(char c) { return {" ", std::string(1, c), " "}; }

char OperatorSymbol(std::uint64_t row) {
  const bool bar = (row >> board::kOperatorBarBit) & 1;
  const bool vertical = (row >> board::kOperatorVerticalBit) & 1;
  const bool slash = (row >> board::kOperatorSlashBit) & 1;
  const bool second = (row >> board::kOperatorSecondSlashBit) & 1;
  if (bar) return vertical ? '+' : '-';
  if (slash) return second ? 'x' : '/';
  if (vertical) return '|';
  if (second) return '\\';
  return ' ';
}

std::string JoinGlyphs(const std::vector<Glyph>& glyphs) {
  std::string top, middle, bottom;
  for (const auto& g : glyphs) {
    top += g.top + ' ';
    middle += g.middle + ' ';
    bottom += g.bottom + ' ';
  }
  auto trim = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
  return trim(top) + '\n' + trim(middle) + '\n' + trim(bottom) + '\n';
}

std::string DrawEquation(const board::Stage& stage, const Bits& bits) {
  const std::uint64_t row = board::RowOrZero(bits, 0);
  const board::TensPresence tens = board::DigitTensPresence(stage);
  std::vector<Glyph> glyphs;
  auto digit = [&](int offset) { glyphs.push_back(DigitGlyph(board::ByteAt(row, offset))); };
  if (tens.first) digit(0);
  digit(8);
  glyphs.push_back(SymbolGlyph(OperatorSymbol(row)));
  if (tens.second) digit(16);
  digit(24);
  glyphs.push_back(SymbolGlyph('='));
  if (tens.result) digit(32);
  digit(40);
  return JoinGlyphs(glyphs);
}

std::string DrawNumber(const board::Stage& stage, const Bits& bits) {
  const std::uint64_t row = board::RowOrZero(bits, 0);
  std::vector<Glyph> glyphs;
  for (const auto& entry : board::LayOutStage(stage).entries) {
    // One glyph per drawn digit: its upper-left stroke comes first in the layout.
    if (entry.bit % 8 == 7) glyphs.push_back(DigitGlyph(board::ByteAt(row, 56 - (entry.bit - 7))));
  }
  return JoinGlyphs(glyphs);
}

}  // namespace

std::string DescribeStage(const board::Stage& stage) {
  std::string text = FormName(stage.form) + ", " + OperationName(stage.operation) + " " +
                     std::to_string(stage.ope_num);
  if (stage.form == board::kFormSquare || stage.form == board::kFormTriangle) {
    text += ", goal " + std::to_string(stage.result_num) + " " + FormName(stage.form) + ", " +
            std::to_string(stage.width) + "x" + std::to_string(stage.height);
    if (stage.place_num != 0) text += ", place_num " + std::to_string(stage.place_num);
  }
  return text;
}

std::string DrawFigure(const board::Stage& stage, const Bits& bits) {
  switch (stage.form) {
    case board::kFormSquare: return DrawSquares(stage, bits);
    case board::kFormTriangle: return DrawTriangles(stage, bits);
    case board::kFormDigit: return DrawEquation(stage, bits);
    default: return DrawNumber(stage, bits);
  }
}

}  // namespace stagetool
