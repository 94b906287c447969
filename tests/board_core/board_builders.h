#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "board/core/digits.h"
#include "board/core/stage.h"

namespace board::testing {

// Square grid slots: the vertical left of cell column c in row r, the horizontal on top of it.
inline void SetSquareVertical(std::vector<std::uint64_t>& rows, int r, int c) { rows[r] |= 1ull << (62 - 2 * c); }
inline void SetSquareHorizontal(std::vector<std::uint64_t>& rows, int r, int c) { rows[r] |= 1ull << (61 - 2 * c); }

// Every slot of a width x height square grid.
inline std::vector<std::uint64_t> FullSquareGrid(int width, int height) {
  std::vector<std::uint64_t> rows(height + 1, 0);
  for (int r = 0; r <= height; ++r) {
    for (int c = 0; c < width; ++c) SetSquareHorizontal(rows, r, c);
    if (r < height) {
      for (int c = 0; c <= width; ++c) SetSquareVertical(rows, r, c);
    }
  }
  return rows;
}

// Triangle slots given as (row, slot index i) pairs.
inline std::vector<std::uint64_t> TriangleSlots(int rows_needed, std::initializer_list<std::pair<int, int>> slots) {
  std::vector<std::uint64_t> rows(rows_needed, 0);
  for (auto [row, i] : slots) rows[row] |= 1ull << (63 - i);
  return rows;
}

// Every slot of a triangle board, as the layout defines the rows.
inline std::vector<std::uint64_t> FullTriangleBoard(int width, int height) {
  std::vector<std::uint64_t> rows(height + 1, 0);
  for (int l = 0; l <= height; ++l) {
    const bool odd = l % 2 == 1;
    for (int i = odd ? 1 : 0; i <= (odd ? 3 * width + 3 : 3 * width + 1); ++i) {
      if (l == height && i % 3 != 2) continue;
      rows[l] |= 1ull << (63 - i);
    }
  }
  return rows;
}

// Row 0 of an equation written like "12-5=7" (digits, + - x /, and '_' for a blank position).
// Operand and result tens positions are filled only for two-digit numbers.
inline std::uint64_t EquationRow(std::string_view text) {
  std::uint64_t row = 0;
  auto put = [&](int base_bit, char symbol) {
    if (symbol >= '0' && symbol <= '9') row |= std::uint64_t{DigitPattern(symbol - '0')} << base_bit;
  };
  auto number = [&](std::string_view part, int tens_bit, int units_bit) {
    if (part.size() == 2) put(tens_bit, part[0]);
    put(units_bit, part.back());
  };
  const std::size_t op = text.find_first_of("+-x/", 1);
  const std::size_t eq = text.find('=');
  number(text.substr(0, op), 56, 48);
  number(text.substr(op + 1, eq - op - 1), 40, 32);
  number(text.substr(eq + 1), 24, 16);
  const char symbol = text[op];
  if (symbol == '-') row |= 1ull << 15;
  if (symbol == '+') row |= (1ull << 15) | (1ull << 14);
  if (symbol == '/') row |= 1ull << 13;
  if (symbol == 'x') row |= (1ull << 13) | (1ull << 12);
  return row;
}

// A stage record of the given form and operation with these bitmaps.
inline Stage MakeStage(int form, int operation, int ope_num, int result_num, int width, int height,
                       std::vector<std::uint64_t> initial, std::vector<std::uint64_t> answer = {}) {
  Stage stage;
  stage.form = form;
  stage.operation = operation;
  stage.ope_num = ope_num;
  stage.result_num = result_num;
  stage.width = width;
  stage.height = height;
  if (answer.empty()) answer.assign(initial.size(), 0);
  stage.initial = std::move(initial);
  stage.answer = std::move(answer);
  return stage;
}

// Two cells with the right side missing; add it back. A sound stage to break in one way each.
inline Stage SoundSquareStage() {
  auto start = FullSquareGrid(2, 1);
  start[0] &= ~(1ull << 58);
  return MakeStage(kFormSquare, kOperationAdd, 1, 2, 2, 1, start, FullSquareGrid(2, 1));
}

}  // namespace board::testing
