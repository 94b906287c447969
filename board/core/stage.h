#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace board {

// Form codes of a stage: what figure the matches make.
inline constexpr int kFormSquare = 1;
inline constexpr int kFormTriangle = 2;
inline constexpr int kFormDigit = 3;
inline constexpr int kFormSimpleDigit = 4;

// Operation codes of a stage: what the player does with the matches.
inline constexpr int kOperationAdd = 1;
inline constexpr int kOperationDelete = 2;
inline constexpr int kOperationMove = 3;

// Bytes before the bitmaps in a stage resource: seven 16-bit fields and two reserved bytes.
inline constexpr std::size_t kStageHeaderSize = 16;

// Rows the goal test's work arrays hold: squares use rows 0 to 9, triangles rows 0 to 7.
inline constexpr int kSquareWorkRows = 10;
inline constexpr int kTriangleWorkRows = 8;

// Spare-match places the tray offers; no stage asks for more operations than this.
inline constexpr int kTraySlotCount = 6;

// Widest grids whose slots stay inside a 64-bit row word: squares use bits 62 to 0 at width 31,
// triangles bits 63 to 0 on their odd rows at width 20.
inline constexpr int kMaxSquareWidth = 31;
inline constexpr int kMaxTriangleWidth = 20;

// One decoded stage: header fields and the two bitmaps of 64-bit row words.
struct Stage {
  std::int32_t level = 0;
  std::int32_t stage = 0;
  std::int32_t form = 0;
  std::int32_t operation = 0;
  std::int32_t ope_num = 0;
  std::int32_t place_num = 0;
  std::int32_t result_num = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint64_t> initial;
  std::vector<std::uint64_t> answer;

  friend bool operator==(const Stage&, const Stage&) = default;
};

// Outcome of decoding: a record, or the reason there is none.
struct StageDecodeResult {
  std::optional<Stage> stage;
  std::string error;
};

// Decode a stage resource; bytes past the last whole row pair are ignored, a resource shorter
// than its header is an error. `level` and `stage` stay 0 (the loader sets them).
StageDecodeResult DecodeStage(std::span<const std::uint8_t> bytes);

// Encode a record as a stage resource; the shorter bitmap is padded with empty rows.
std::vector<std::uint8_t> EncodeStage(const Stage& stage);

// Return why the board cannot take this stage, or nothing: an operation code other than add,
// delete and move, a negative count of matches or shapes (stages no play could ever solve),
// or a grid or bitmap the board cannot hold without reading past its arrays.
std::optional<std::string> CheckBoardLimits(const Stage& stage);

// Return why the game does not play this stage, or nothing: CheckBoardLimits, and a form code
// it does not know, a count of matches outside 1 to the tray's slots, or on squares and
// triangles a goal of no shapes or an empty grid. The game, the stage tool and the fuzz targets
// all refuse exactly these.
std::optional<std::string> CheckStageLimits(const Stage& stage);

// Return the rows the layout and the goal test read for this stage's form.
int RequiredRows(const Stage& stage);

// Return row `row` of `rows`, or 0 when the bitmap is shorter.
inline std::uint64_t RowOrZero(std::span<const std::uint64_t> rows, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[row] : 0;
}

}  // namespace board
