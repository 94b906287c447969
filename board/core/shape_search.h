#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "board/core/stage.h"

namespace board {

// One square or triangle the shape search looks for: its outline as row words from `top_row`.
struct ShapePlacement {
  int top_row = 0;
  int row_count = 0;
  std::array<std::uint64_t, 8> rows{};
};

// Return every square the square search tries, in its order: sides ascending while they fit
// the grid, then top rows, then left columns.
std::vector<ShapePlacement> ListSquareCandidates(const Stage& stage);

// Return every triangle the triangle search tries, in its order: patterns 0 to 19 while their
// size fits, then start rows of the pattern's parity, then steps to the right.
std::vector<ShapePlacement> ListTriangleCandidates(const Stage& stage);

// Return true when every match of the shape is set in `bits`.
bool ShapePresent(const ShapePlacement& shape, std::span<const std::uint64_t> bits);

// Return the shapes of the stage's form whose outline is complete in `bits`, in search order.
std::vector<ShapePlacement> FindCompleteShapes(const Stage& stage, std::span<const std::uint64_t> bits);

// Return the last start row the triangle search tries for a pattern of side `size`.
int LastTriangleStartRow(const Stage& stage, int size);

}  // namespace board
