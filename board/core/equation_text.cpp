/*
 * Converts between equation text and the row word that holds a digit stage's matches. Parsing
 * splits the text at the operator and the equals sign, reads three numbers, then sets their
 * segment bytes and the operator strokes in one 64-bit row. Formatting reads the same byte
 * positions back, but takes from the stage which tens digits are drawn. Neither direction checks
 * that the equation is true.
 */
#include "board/core/equation_text.h"

#include "board/core/digits.h"
#include "board/core/slot_layout.h"

namespace board {
namespace {

struct Number {
  int tens = -1;  // -1: one digit only
  int units = 0;
};

// Keeps "7" (tens -1) apart from "07" (tens 0), since only the second asks for a drawn zero.
std::optional<Number> ReadNumber(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (text.size() == 1) return Number{-1, text[0] - '0'};
  return Number{text[0] - '0', text[1] - '0'};
}

char OperatorChar(int calc) {
  switch (calc) {
    case static_cast<int>(Calc::MINUS): return '-';
    case static_cast<int>(Calc::PLUS): return '+';
    case static_cast<int>(Calc::DIVIDE): return '/';
    case static_cast<int>(Calc::MULTI): return 'x';
    default: return '?';
  }
}

}  // namespace

ParsedEquation ParseEquation(std::string_view text, int operation, int ope_num) {
  // Starting at index 1 leaves at least one character for the first operand. A second sign, as in
  // "1+-2=3", lands in an operand and ReadNumber refuses it.
  const std::size_t op = text.find_first_of("+-x/*", 1);
  const std::size_t eq = text.find('=');
  if (op == std::string_view::npos || eq == std::string_view::npos || eq < op) {
    return {std::nullopt, "not an equation like 6+4=4: \"" + std::string(text) + "\""};
  }
  const auto first = ReadNumber(text.substr(0, op));
  const auto second = ReadNumber(text.substr(op + 1, eq - op - 1));
  const auto result = ReadNumber(text.substr(eq + 1));
  if (!first || !second || !result) {
    return {std::nullopt, "operands and result must be numbers of one or two digits: \"" + std::string(text) + "\""};
  }
  const bool deleting = operation == kOperationDelete;
  for (const Number& n : {*first, *second, *result}) {
    if (n.tens == 0 && !deleting) {
      return {std::nullopt, "a tens digit 0 is not drawn on add and move stages: \"" + std::string(text) + "\""};
    }
  }
  std::uint64_t row = 0;
  // A missing tens digit leaves its byte empty: in "12-5=17" the 5 puts 0xCE at shift 32 and the
  // byte at shift 40 stays 0.
  auto put = [&](const Number& n, int tens_shift, int units_shift) {
    if (n.tens >= 0) row |= std::uint64_t{DigitPattern(n.tens)} << tens_shift;
    row |= std::uint64_t{DigitPattern(n.units)} << units_shift;
  };
  put(*first, 56, 48);
  put(*second, 40, 32);
  put(*result, 24, 16);
  switch (text[op]) {
    case '-': row |= 1ull << kOperatorBarBit; break;
    case '+': row |= (1ull << kOperatorBarBit) | (1ull << kOperatorVerticalBit); break;
    case '/': row |= 1ull << kOperatorSlashBit; break;
    default: row |= (1ull << kOperatorSlashBit) | (1ull << kOperatorSecondSlashBit); break;
  }
  Stage stage;
  stage.form = kFormDigit;
  stage.operation = operation;
  stage.ope_num = ope_num;
  if (deleting) {
    // A delete stage draws tens digits by its header flags.
    stage.place_num = first->tens >= 0 ? 10 : 0;
    stage.result_num = second->tens >= 0 ? 10 : 0;
    stage.width = result->tens >= 0 ? 10 : 0;
  }
  // The answer starts out equal to the figure, so it holds no solution yet.
  stage.initial = {row};
  stage.answer = {row};
  return {std::move(stage), {}};
}

std::string FormatEquation(const Stage& stage, std::uint64_t row) {
  const TensPresence tens = DigitTensPresence(stage);
  std::string text;
  auto digit = [&](int offset) {
    const std::uint8_t byte = ByteAt(row, offset);
    const int value = bit2int(row, offset);
    // bit2int gives 0 for an empty byte as well as for a drawn zero, so the byte itself must be
    // tested first.
    if (byte == 0) return std::string();
    return value < 0 ? std::string("?") : std::string(1, static_cast<char>('0' + value));
  };
  auto number = [&](bool has_tens, int tens_offset, int units_offset) {
    if (has_tens) text += digit(tens_offset);
    const std::string units = digit(units_offset);
    text += units.empty() ? "_" : units;
  };
  number(tens.first, 0, 8);
  text += OperatorChar(bit2calc(row, 48));
  number(tens.second, 16, 24);
  text += '=';
  number(tens.result, 32, 40);
  return text;
}

}  // namespace board
