/*
 * Works out why a figure misses its goal and gathers what the player is shown: shape counts and
 * leftover matches, positions that hold no digit, or the values the symbols read. DiagnoseFigure
 * picks one routine by the stage's form; each takes its verdict from the goal test's own functions
 * and its details from the bitmap rows. Nothing is kept between calls. Two separate mask functions
 * give the row 0 bits of the operator and of a symbol position.
 */
#include "board/core/figure_diagnosis.h"

#include <algorithm>

#include "board/core/digits.h"
#include "board/core/goal.h"
#include "board/core/shape_search.h"

namespace board {
namespace {

constexpr std::uint8_t kOperatorStrokes = 0xF0;

FigureDiagnosis DiagnoseShapes(const Stage& stage, std::span<const std::uint64_t> curBits) {
  FigureDiagnosis d;
  d.shapes_wanted = stage.result_num;
  // The goal test's own count, so the number shown is the number the goal test sees.
  const ShapeCount count = CountShapes(stage, curBits);
  d.shapes_found = count.found;
  const int rows = RequiredRows(stage);
  d.stray.assign(static_cast<std::size_t>(rows), 0);
  for (int r = 0; r < rows; ++r) d.stray[r] = RowOrZero(curBits, r);
  // Clearing bits lets shapes share a match: the second shape to use it finds the bit already 0.
  // Whatever survives the loop lies in no complete shape.
  for (const ShapePlacement& shape : FindCompleteShapes(stage, curBits)) {
    for (int r = 0; r < shape.row_count; ++r) {
      const int row = shape.top_row + r;
      if (row < rows) d.stray[row] &= ~shape.rows[r];
    }
  }
  const bool strays = std::any_of(d.stray.begin(), d.stray.end(), [](std::uint64_t w) { return w != 0; });
  // A wrong count outranks leftover matches, but the stray masks are filled in either case.
  if (count.found != stage.result_num) {
    d.fault = FigureFault::ShapeCount;
  } else if (strays || !count.covers_all) {
    d.fault = FigureFault::StrayMatches;
  }
  return d;
}

const char* OperatorSign(int calc) {
  switch (calc) {
    case static_cast<int>(Calc::MINUS): return " - ";
    case static_cast<int>(Calc::PLUS): return " + ";
    case static_cast<int>(Calc::DIVIDE): return " \u00F7 ";
    default: return " \u00D7 ";
  }
}

FigureDiagnosis DiagnoseEquation(const Stage& stage, std::span<const std::uint64_t> curBits) {
  FigureDiagnosis d;
  const std::uint64_t row = RowOrZero(curBits, 0);
  int digits[6];
  for (int i = 0; i < 6; ++i) {
    digits[i] = bit2int(row, 8 * i);
    // A blank tens position is no tens digit; a blank units position is no digit at all.
    const bool units = i % 2 == 1;
    // All bad positions are gathered before returning. They are numbered from 1, so i = 3, the
    // units digit of the second number, is stored as 4.
    if (digits[i] < 0 || (units && ByteAt(row, 8 * i) == 0)) d.not_digits.push_back(i + 1);
  }
  if (!d.not_digits.empty()) {
    d.fault = FigureFault::NotADigit;
    return d;
  }
  const int calc = bit2calc(row, 48);
  if (calc == kNoCalc) {
    d.fault = FigureFault::NoOperator;
    return d;
  }
  GoalProgress ignored{};
  // Digits and operator have passed by now, so a false result means that the two sides differ.
  if (CheckGoalDigit(stage, curBits, ignored)) return d;
  d.fault = FigureFault::UntrueEquation;
  const int x = 10 * digits[0] + digits[1];
  const int y = 10 * digits[2] + digits[3];
  d.right_side = std::to_string(10 * digits[4] + digits[5]);
  switch (calc) {
    case static_cast<int>(Calc::MINUS): d.left_side = std::to_string(x - y); break;
    case static_cast<int>(Calc::PLUS): d.left_side = std::to_string(x + y); break;
    case static_cast<int>(Calc::MULTI): d.left_side = std::to_string(x * y); break;
    // Testing y first keeps the remainder from dividing by 0. With 8 and 2 the text is "4"; with 7
    // and 2 it stays "7 ÷ 2".
    default:
      // A division that leaves a remainder (or divides by 0) has no whole value to show.
      d.left_side = y != 0 && x % y == 0 ? std::to_string(x / y)
                                         : std::to_string(x) + OperatorSign(calc) + std::to_string(y);
      break;
  }
  return d;
}

FigureDiagnosis DiagnoseNumber(const Stage& stage, std::span<const std::uint64_t> curBits) {
  FigureDiagnosis d;
  if (CheckGoalSimpleDigit(stage, curBits)) return d;
  d.fault = FigureFault::WrongNumber;
  const std::uint64_t row = RowOrZero(curBits, 0);
  const std::uint64_t initial = RowOrZero(stage.initial, 0);
  const std::uint64_t answer = RowOrZero(stage.answer, 0);
  // The positions the board draws, as its layout decides them.
  auto drawn = [&](int offset) { return ByteAt(initial, offset) != 0 || ByteAt(answer, offset) != 0; };
  // If offset 8 is not drawn, offset 0 is not considered either. With only offsets 8 and 16 drawn,
  // reading starts at i = 1.
  const int first = drawn(8) ? (drawn(0) ? 0 : 1) : 2;
  for (int i = first; i < 3; ++i) {
    const int offset = 8 * i;
    const int digit = bit2int(row, offset);
    const bool blank = ByteAt(row, offset) == 0;
    if (blank && d.number.empty() && i < 2) continue;  // an empty leading position is no digit
    // With first = 0 and the positions blank, 5, blank: i = 0 is skipped, i = 1 adds '5' and i = 2
    // adds '?'. The number reads "5?" and only DG_3 + 2 is listed.
    if (digit < 0 || blank) {
      d.not_digits.push_back(static_cast<int>(DigitLocation::DG_3) + i);
      d.number += '?';
    } else {
      d.number += static_cast<char>('0' + digit);
    }
  }
  if (d.number.empty()) d.number = "?";
  return d;
}

}  // namespace

FigureDiagnosis DiagnoseFigure(const Stage& stage, std::span<const std::uint64_t> curBits) {
  switch (stage.form) {
    case kFormSquare:
    case kFormTriangle: return DiagnoseShapes(stage, curBits);
    case kFormDigit: return DiagnoseEquation(stage, curBits);
    // Any other form is read as a plain number, the same fallback the goal test uses.
    default: return DiagnoseNumber(stage, curBits);
  }
}

std::uint64_t SymbolPositionMask(SymbolPosition position) {
  return static_cast<std::uint64_t>(kDigitSegments) << LocationBaseBit(static_cast<DigitLocation>(position));
}

// 0xF0 moved up by 8 gives 0xF000, bits 12 to 15 of the row.
std::uint64_t OperatorMask() { return static_cast<std::uint64_t>(kOperatorStrokes) << 8; }

}  // namespace board
