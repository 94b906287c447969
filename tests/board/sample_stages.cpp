/*
 * Builds twelve small stages, one for each pairing of four forms with three operations, by handing
 * MakeStage a start bitmap and an answer bitmap. Each bitmap holds one 64-bit word per row, and
 * the bits that differ between the two are the matches to add, delete or move, so their number has
 * to agree with the third argument. The equation and number stages pack their single row with
 * DigitByte, and AllSampleStages gathers the results by name.
 */
#include "sample_stages.h"

#include "board/core/digits.h"
#include "board_rig.h"

namespace board_test {

using namespace board;

std::uint64_t DigitByte(int digit) { return DigitPattern(digit); }

// The operator sits in the byte at bit 8: a plus sets bits 15 and 14, and any other op gives a
// minus, bit 15 alone. Clearing bit 14 therefore turns a plus into a minus.
std::uint64_t Equation(int a, char op, int b, int c) {
  return DigitByte(a) << 48 | DigitByte(b) << 32 | DigitByte(c) << 16 | (op == '+' ? 0xC0ull : 0x80ull) << 8;
}

Stage SquaresAdd() {
  return MakeStage(kFormSquare, kOperationAdd, 2, {Bits({62, 60, 58, 61}), Bits({61})},
                   {Bits({62, 60, 58, 61, 59}), Bits({61, 59})}, 2, 2, 1);
}

Stage SquaresDelete() {
  const std::vector<std::uint64_t> block = {Bits({62, 60, 58, 61, 59}), Bits({62, 60, 58, 61, 59}), Bits({61, 59})};
  std::vector<std::uint64_t> initial = block;
  // Bit 57 is the top of column 2 (61 - 2 * 2), just outside the two-column block, so the grid has
  // to be three columns wide.
  initial[0] |= Bits({57});
  return MakeStage(kFormSquare, kOperationDelete, 1, initial, block, 5, 3, 2);
}

// Row 0 trades slot 59 for slot 57, which closes cell 2.
Stage SquaresMove() {
  return MakeStage(kFormSquare, kOperationMove, 1, {Bits({62, 60, 61, 58, 56, 59}), Bits({61, 57})},
                   {Bits({62, 60, 61, 58, 56, 57}), Bits({61, 57})}, 2, 3, 1);
}

Stage TrianglesAdd() {
  return MakeStage(kFormTriangle, kOperationAdd, 2, {Bits({63, 62}), Bits({61})},
                   {Bits({63, 62, 61, 60}), Bits({61})}, 2, 1, 1);
}

Stage TrianglesDelete() {
  return MakeStage(kFormTriangle, kOperationDelete, 1, {Bits({63, 62, 61, 60, 59}), Bits({61, 58})},
                   {Bits({63, 62, 60, 59}), Bits({61, 58})}, 2, 1, 1);
}

Stage TrianglesMove() {
  return MakeStage(kFormTriangle, kOperationMove, 1, {Bits({63, 62, 61, 60, 59}), Bits({61})},
                   {Bits({63, 62, 60, 59}), Bits({61, 58})}, 2, 1, 1);
}

Stage DigitsAdd() { return MakeStage(kFormDigit, kOperationAdd, 1, {Equation(5, '+', 1, 7)}, {Equation(6, '+', 1, 7)}); }

Stage DigitsDelete() {
  return MakeStage(kFormDigit, kOperationDelete, 1, {Equation(8, '+', 1, 7)}, {Equation(8, '-', 1, 7)});
}

Stage DigitsMove() {
  return MakeStage(kFormDigit, kOperationMove, 1, {Equation(6, '+', 4, 4)}, {Equation(8, '-', 4, 4)});
}

Stage NumberAdd() {
  return MakeStage(kFormSimpleDigit, kOperationAdd, 1, {DigitByte(3) << 40}, {DigitByte(9) << 40});
}

Stage NumberDelete() {
  return MakeStage(kFormSimpleDigit, kOperationDelete, 1, {DigitByte(8) << 40}, {DigitByte(0) << 40});
}

Stage NumberMove() {
  return MakeStage(kFormSimpleDigit, kOperationMove, 1, {DigitByte(6) << 40}, {DigitByte(9) << 40});
}

// The names end up as test name suffixes, so they must stay unique and alphanumeric.
std::vector<SampleStage> AllSampleStages() {
  return {{"SquaresAdd", SquaresAdd()},     {"SquaresDelete", SquaresDelete()},
          {"SquaresMove", SquaresMove()},   {"TrianglesAdd", TrianglesAdd()},
          {"TrianglesDelete", TrianglesDelete()}, {"TrianglesMove", TrianglesMove()},
          {"DigitsAdd", DigitsAdd()},       {"DigitsDelete", DigitsDelete()},
          {"DigitsMove", DigitsMove()},     {"NumberAdd", NumberAdd()},
          {"NumberDelete", NumberDelete()}, {"NumberMove", NumberMove()}};
}

}  // namespace board_test
