#include "board/core/digits.h"

namespace board {
namespace {

// Digit drawn by each possible byte (0 for the empty byte, -1 for no digit), so the equation
// test reads six digits with six look-ups.
constexpr std::array<signed char, 256> MakeDigitTable() {
  std::array<signed char, 256> table{};
  for (int byte = 1; byte < 256; ++byte) table[byte] = -1;
  for (int digit = 0; digit < 10; ++digit) table[DigitPattern(digit)] = static_cast<signed char>(digit);
  return table;
}

constexpr std::array<signed char, 256> kDigitOfByte = MakeDigitTable();

}  // namespace

int bit2int(std::uint64_t bit, int offset) { return kDigitOfByte[ByteAt(bit, offset)]; }

int bit2calc(std::uint64_t bit, int offset) {
  const std::uint8_t value = ByteAt(bit, offset);
  for (int code = 0; code < 4; ++code) {
    if (static_cast<std::uint8_t>(templte_digit[10 + code] >> 56) == value) return code;
  }
  return kNoCalc;
}

int LocationBaseBit(DigitLocation location) {
  switch (location) {
    case DigitLocation::LEFT1_10: return 56;
    case DigitLocation::LEFT1_1: return 48;
    case DigitLocation::LEFT2_10: return 40;
    case DigitLocation::LEFT2_1: return 32;
    case DigitLocation::RIGHT_10: return 24;
    case DigitLocation::RIGHT_1: return 16;
    case DigitLocation::DG_3: return 56;
    case DigitLocation::DG_2: return 48;
    case DigitLocation::DG_1: return 40;
  }
  return 16;
}

}  // namespace board
