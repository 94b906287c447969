#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace board {

// Byte positions of the seven-segment symbols in row word 0.
enum class DigitLocation : int {
  LEFT1_10 = 1,
  LEFT1_1 = 2,
  LEFT2_10 = 3,
  LEFT2_1 = 4,
  RIGHT_10 = 5,
  RIGHT_1 = 6,
  DG_3 = 7,
  DG_2 = 8,
  DG_1 = 9,
};

// Operator codes read from the operator byte; 4 means the strokes form no operator.
enum class Calc : int { MINUS = 0, PLUS = 1, DIVIDE = 2, MULTI = 3 };
inline constexpr int kNoCalc = 4;

// Segment bits within a digit byte, counted from its most significant bit.
inline constexpr std::uint8_t kSegUpperLeft = 0x80;
inline constexpr std::uint8_t kSegTop = 0x40;
inline constexpr std::uint8_t kSegUpperRight = 0x20;
inline constexpr std::uint8_t kSegLowerLeft = 0x10;
inline constexpr std::uint8_t kSegMiddle = 0x08;
inline constexpr std::uint8_t kSegLowerRight = 0x04;
inline constexpr std::uint8_t kSegBottom = 0x02;
inline constexpr std::uint8_t kDigitSegments = 0xFE;

// Operator strokes in row 0: the fixed bar (15) with its vertical slot (14), the fixed
// slash (13) with its second slash slot (12).
inline constexpr int kOperatorBarBit = 15;
inline constexpr int kOperatorVerticalBit = 14;
inline constexpr int kOperatorSlashBit = 13;
inline constexpr int kOperatorSecondSlashBit = 12;

// Patterns of the digits 0 to 9, then minus, plus, divide and multiply, in the top byte.
inline constexpr std::array<std::uint64_t, 14> templte_digit = {
    0xF6ull << 56, 0x24ull << 56, 0x7Aull << 56, 0x6Eull << 56, 0xACull << 56,
    0xCEull << 56, 0xDEull << 56, 0xE4ull << 56, 0xFEull << 56, 0xEEull << 56,
    0x80ull << 56, 0xC0ull << 56, 0x20ull << 56, 0x30ull << 56};

// Row counts of the square outlines: entry k is the outline of a square of side k + 1.
inline constexpr std::array<int, 7> num_array_square = {2, 3, 4, 5, 6, 7, 8};

namespace detail {
constexpr std::array<std::array<std::uint64_t, 8>, 7> MakeSquareTemplates() {
  std::array<std::array<std::uint64_t, 8>, 7> table{};
  for (int k = 0; k < 7; ++k) {
    const int n = k + 1;
    std::uint64_t horizontals = 0;
    for (int t = 0; t < n; ++t) horizontals |= 1ull << (62 - 2 * t);
    const std::uint64_t sides = (1ull << 63) | (1ull << (63 - 2 * n));
    table[k][0] = sides | horizontals;
    for (int t = 1; t < n; ++t) table[k][t] = sides;
    table[k][n] = horizontals;
  }
  return table;
}

constexpr std::uint64_t SlotMask(std::initializer_list<int> slots) {
  std::uint64_t mask = 0;
  for (int i : slots) mask |= 1ull << (63 - i);
  return mask;
}
}  // namespace detail

// Square outlines of side 1 to 7 as row words; shifted right by 2c + 1 they cover column c.
inline constexpr std::array<std::array<std::uint64_t, 8>, 7> templte_square =
    detail::MakeSquareTemplates();

// Row counts of the twenty triangle patterns.
inline constexpr std::array<int, 20> num_array_triangle = {2, 2, 1, 1, 3, 3, 2, 2, 4, 4,
                                                           3, 3, 5, 5, 4, 4, 6, 6, 5, 5};

// Side length of each triangle pattern.
inline constexpr std::array<int, 20> kTriangleSizes = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                                                       3, 3, 4, 4, 4, 4, 5, 5, 5, 5};

// Triangle patterns: t / 4 + 1 is the side; t % 4 is up on odd rows, up on even rows, down on
// odd rows, down on even rows. Shifted right by 3c they cover the figure c steps to the right.
inline constexpr std::array<std::array<std::uint64_t, 6>, 20> templte_triangle = {{
    {detail::SlotMask({3, 4}), detail::SlotMask({2})},
    {detail::SlotMask({0, 1}), detail::SlotMask({2})},
    {detail::SlotMask({1, 2, 3})},
    {detail::SlotMask({1, 2, 3})},
    {detail::SlotMask({3, 4}), detail::SlotMask({0, 4}), detail::SlotMask({2, 5})},
    {detail::SlotMask({3, 4}), detail::SlotMask({3, 7}), detail::SlotMask({2, 5})},
    {detail::SlotMask({1, 2, 5, 6}), detail::SlotMask({1, 3})},
    {detail::SlotMask({1, 2, 5, 6}), detail::SlotMask({4, 6})},
    {detail::SlotMask({6, 7}), detail::SlotMask({3, 7}), detail::SlotMask({3, 10}),
     detail::SlotMask({2, 5, 8})},
    {detail::SlotMask({3, 4}), detail::SlotMask({3, 7}), detail::SlotMask({0, 7}),
     detail::SlotMask({2, 5, 8})},
    {detail::SlotMask({1, 2, 5, 8, 9}), detail::SlotMask({1, 6}), detail::SlotMask({4, 6})},
    {detail::SlotMask({1, 2, 5, 8, 9}), detail::SlotMask({4, 9}), detail::SlotMask({4, 6})},
    {detail::SlotMask({6, 7}), detail::SlotMask({3, 7}), detail::SlotMask({3, 10}),
     detail::SlotMask({0, 10}), detail::SlotMask({2, 5, 8, 11})},
    {detail::SlotMask({6, 7}), detail::SlotMask({6, 10}), detail::SlotMask({3, 10}),
     detail::SlotMask({3, 13}), detail::SlotMask({2, 5, 8, 11})},
    {detail::SlotMask({1, 2, 5, 8, 11, 12}), detail::SlotMask({1, 9}), detail::SlotMask({4, 9}),
     detail::SlotMask({4, 6})},
    {detail::SlotMask({1, 2, 5, 8, 11, 12}), detail::SlotMask({4, 12}), detail::SlotMask({4, 9}),
     detail::SlotMask({7, 9})},
    {detail::SlotMask({9, 10}), detail::SlotMask({6, 10}), detail::SlotMask({6, 13}),
     detail::SlotMask({3, 13}), detail::SlotMask({3, 16}), detail::SlotMask({2, 5, 8, 11, 14})},
    {detail::SlotMask({6, 7}), detail::SlotMask({6, 10}), detail::SlotMask({3, 10}),
     detail::SlotMask({3, 13}), detail::SlotMask({0, 13}), detail::SlotMask({2, 5, 8, 11, 14})},
    {detail::SlotMask({1, 2, 5, 8, 11, 14, 15}), detail::SlotMask({1, 12}),
     detail::SlotMask({4, 12}), detail::SlotMask({4, 9}), detail::SlotMask({7, 9})},
    {detail::SlotMask({1, 2, 5, 8, 11, 14, 15}), detail::SlotMask({4, 15}),
     detail::SlotMask({4, 12}), detail::SlotMask({7, 12}), detail::SlotMask({7, 9})},
}};

// Return the byte of `bit` whose most significant bit is bit 63 - offset.
constexpr std::uint8_t ByteAt(std::uint64_t bit, int offset) {
  return static_cast<std::uint8_t>(bit >> (56 - offset));
}

// Return the digit 0 to 9 drawn in the byte at `offset`, 0 for an empty byte, -1 for no digit.
int bit2int(std::uint64_t bit, int offset);

// Return the operator code (Calc) drawn in the byte at `offset`, or kNoCalc.
int bit2calc(std::uint64_t bit, int offset);

// Return the lowest bit number of a location's byte (56 for LEFT1_10 and DG_3 ... 16 for RIGHT_1).
int LocationBaseBit(DigitLocation location);

// Return the bit offset bit2int takes for a location's byte (63 minus its highest bit).
inline int LocationOffset(DigitLocation location) { return 56 - LocationBaseBit(location); }

// Return the seven-segment byte of a digit 0 to 9.
constexpr std::uint8_t DigitPattern(int digit) {
  return static_cast<std::uint8_t>(templte_digit[digit] >> 56);
}

}  // namespace board
