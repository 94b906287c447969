/*
 * Finds the squares or triangles whose outlines are complete in a set of row words. The two
 * listing functions slide templates over the grid and emit one placement per position.
 * FindCompleteShapes picks the list by form and keeps the placements that ShapePresent accepts.
 */
#include "board/core/shape_search.h"

#include "board/core/digits.h"

namespace board {

int LastTriangleStartRow(const Stage& stage, int size) {
  // With height 4 and size 2 the last start row is 2 when place_num is 1, otherwise 3.
  const int start_rows = stage.place_num == 1 ? 1 : 2;
  return start_rows + stage.height - size - 1;
}

std::vector<ShapePlacement> ListSquareCandidates(const Stage& stage) {
  std::vector<ShapePlacement> shapes;
  for (int k = 0; k < static_cast<int>(num_array_square.size()); ++k) {
    const int n = num_array_square[k] - 1;
    if (n > stage.width || n > stage.height) break;
    for (int j = 0; j <= stage.height - n; ++j) {
      for (int c = 0; c <= stage.width - n; ++c) {
        ShapePlacement shape;
        shape.top_row = j;
        shape.row_count = n + 1;
        // One column to the right is two bits, an upright and a level slot, as in LayOutSquares,
        // where column c begins at bit 62 - 2c.
        for (int t = 0; t <= n; ++t) shape.rows[t] = templte_square[k][t] >> (2 * c + 1);
        shapes.push_back(shape);
      }
    }
  }
  return shapes;
}

std::vector<ShapePlacement> ListTriangleCandidates(const Stage& stage) {
  std::vector<ShapePlacement> shapes;
  for (int t = 0; t < static_cast<int>(templte_triangle.size()); ++t) {
    const int s = kTriangleSizes[t];
    if (s > stage.width + 1 || s > stage.height) break;
    // Even patterns start on odd rows, odd patterns on even rows.
    const int parity = t % 2 == 0 ? 1 : 0;
    for (int j = 0; j <= LastTriangleStartRow(stage, s); ++j) {
      if (j % 2 != parity) continue;
      // A triangle reaching past the search's work rows can never be counted.
      if (j + num_array_triangle[t] > kTriangleWorkRows) continue;
      for (int c = 0; c <= stage.width - s + 1; ++c) {
        ShapePlacement shape;
        shape.top_row = j;
        shape.row_count = num_array_triangle[t];
        for (int r = 0; r < shape.row_count; ++r) shape.rows[r] = templte_triangle[t][r] >> (3 * c);
        shapes.push_back(shape);
      }
    }
  }
  return shapes;
}

bool ShapePresent(const ShapePlacement& shape, std::span<const std::uint64_t> bits) {
  for (int r = 0; r < shape.row_count; ++r) {
    // Extra matches do not matter. A row past the end reads as 0, so it fails if the outline needs
    // a match there.
    if ((RowOrZero(bits, shape.top_row + r) & shape.rows[r]) != shape.rows[r]) return false;
  }
  return true;
}

std::vector<ShapePlacement> FindCompleteShapes(const Stage& stage,
                                               std::span<const std::uint64_t> bits) {
  std::vector<ShapePlacement> found;
  if (stage.form != kFormSquare && stage.form != kFormTriangle) return found;
  // A refused stage gives the same empty list as a stage without complete shapes.
  if (CheckBoardLimits(stage)) return found;
  const auto candidates =
      stage.form == kFormSquare ? ListSquareCandidates(stage) : ListTriangleCandidates(stage);
  for (const auto& shape : candidates) {
    if (ShapePresent(shape, bits)) found.push_back(shape);
  }
  return found;
}

}  // namespace board
