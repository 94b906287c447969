#include "board/core/digit_art.h"

#include "board/core/digits.h"
#include "board/core/slot_layout.h"

namespace board {
namespace {

// Board strokes at a scale of 1 are 1.8 units long (the layout's stroke step is 0.9 * scale).
constexpr float kStrokeLength = 1.8f;

// Keep the strokes that hold a match and centre them on their middle, in match lengths.
SymbolArt FromLayout(std::string label, const StageLayout& layout, bool (*keep)(const LayoutEntry&)) {
  SymbolArt art;
  art.label = std::move(label);
  float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  bool first = true;
  for (const LayoutEntry& e : layout.entries) {
    if (!keep(e)) continue;
    const float x = e.x / (kStrokeLength * layout.match_scale);
    const float y = e.y / (kStrokeLength * layout.match_scale);
    art.strokes.push_back({x, y, e.rotation});
    if (first || x < min_x) min_x = x;
    if (first || x > max_x) max_x = x;
    if (first || y < min_y) min_y = y;
    if (first || y > max_y) max_y = y;
    first = false;
  }
  const float cx = (min_x + max_x) / 2, cy = (min_y + max_y) / 2;
  for (ArtStroke& s : art.strokes) {
    s.x -= cx;
    s.y -= cy;
  }
  return art;
}

bool IsDigitMatch(const LayoutEntry& e) { return e.kind == SlotKind::Slot && e.has_match; }

// The operator's fixed stroke and its second stroke when a match lies there.
bool IsOperatorMatch(const LayoutEntry& e) {
  return e.kind == SlotKind::OperatorStroke || (e.kind == SlotKind::Slot && e.has_match);
}

}  // namespace

std::vector<SymbolArt> DigitArt() {
  std::vector<SymbolArt> symbols;
  // Each digit laid out alone, as a one-digit number stage would draw it.
  for (int digit = 0; digit < 10; ++digit) {
    Stage number;
    number.form = kFormSimpleDigit;
    number.operation = kOperationMove;
    number.initial = {static_cast<std::uint64_t>(DigitPattern(digit)) << 40};
    number.answer = number.initial;
    symbols.push_back(FromLayout(std::to_string(digit), LayOutSimpleDigits(number), IsDigitMatch));
  }
  // Each operator laid out in an equation whose digit positions are empty, so only its own
  // strokes hold matches.
  const char* labels[] = {"-", "+", "\u00F7", "\u00D7"};
  for (int code = 0; code < 4; ++code) {
    Stage equation;
    equation.form = kFormDigit;
    equation.operation = kOperationMove;
    equation.initial = {templte_digit[10 + code] >> 48};
    equation.answer = equation.initial;
    symbols.push_back(FromLayout(labels[code], LayOutDigits(equation), IsOperatorMatch));
  }
  return symbols;
}

}  // namespace board
