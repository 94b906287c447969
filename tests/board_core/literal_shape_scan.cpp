/*
 * Counts complete shapes by brute force, as a reference for the faster search. Each template is
 * shifted to each allowed place and compared row by row; a full match is counted and its bits are
 * added to a cover mask. At the end the cover is compared with the board, which tells whether any
 * match lies outside the shapes found.
 */
#include "tests/board_core/literal_shape_scan.h"

#include <array>

#include "board/core/digits.h"
#include "board/core/shape_search.h"

namespace board::testing {

ShapeCount LiteralSquareScan(const Stage& stage, std::span<const std::uint64_t> curBits) {
  // Rows 0 to height are indexed in the cover array, so height must stay below its size; a taller
  // stage returns an empty count.
  if (stage.height >= kSquareWorkRows) return {};
  std::array<std::uint64_t, kSquareWorkRows> cover{};
  int found = 0;
  for (int k = 0; k < 7; ++k) {
    // A square of side n spans n + 1 rows, the last holding just its bottom edge.
    const int n = num_array_square[k] - 1;
    if (n > stage.width || n > stage.height) break;
    for (int j = 0; j <= stage.height - n; ++j) {
      for (int c = 0; c <= stage.width - n; ++c) {
        bool match = true;
        for (int t = 0; t <= n && match; ++t) {
          const std::uint64_t want = templte_square[k][t] >> (2 * c + 1);
          match = (RowOrZero(curBits, j + t) & want) == want;
        }
        // Cover is written only after the whole outline has matched, so a partial shape leaves
        // nothing behind.
        if (!match) continue;
        for (int t = 0; t <= n; ++t) cover[j + t] |= templte_square[k][t] >> (2 * c + 1);
        ++found;
      }
    }
  }
  bool covers_all = true;
  for (int r = 0; r <= stage.height; ++r) covers_all = covers_all && cover[r] == RowOrZero(curBits, r);
  return {found, covers_all};
}

ShapeCount LiteralTriangleScan(const Stage& stage, std::span<const std::uint64_t> curBits) {
  if (stage.height >= kTriangleWorkRows) return {};
  std::array<std::uint64_t, kTriangleWorkRows> cover{};
  int found = 0;
  // For side 1 on height 2 the last start row is 2 + 2 - 1 - 1 = 2, or 1 when place_num is 1.
  const int start_rows = stage.place_num == 1 ? 1 : 2;
  for (int t = 0; t < 20; ++t) {
    const int s = kTriangleSizes[t];
    if (s > stage.width + 1 || s > stage.height) break;
    for (int j = 0; j <= start_rows + stage.height - s - 1; ++j) {
      // Even-numbered patterns start on odd rows and odd-numbered ones on even rows, as
      // neighbouring triangle rows are offset from each other.
      if ((t % 2 == 0) != (j % 2 == 1)) continue;
      for (int c = 0; c <= stage.width - s + 1; ++c) {
        bool match = true;
        for (int r = 0; r < num_array_triangle[t]; ++r) {
          const std::uint64_t want = templte_triangle[t][r] >> (3 * c);
          // A row past the work array cannot hold a counted triangle.
          if (j + r >= kTriangleWorkRows || (RowOrZero(curBits, j + r) & want) != want) {
            match = false;
            break;
          }
        }
        if (!match) continue;
        for (int r = 0; r < num_array_triangle[t]; ++r) cover[j + r] |= templte_triangle[t][r] >> (3 * c);
        ++found;
      }
    }
  }
  bool covers_all = true;
  for (int r = 0; r <= stage.height; ++r) covers_all = covers_all && cover[r] == RowOrZero(curBits, r);
  return {found, covers_all};
}

}  // namespace board::testing
