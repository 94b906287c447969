/*
 * Turns stage resources into Stage records and back, and decides whether a record can be played.
 * The byte helpers fix the format as little-endian, and DecodeStage and EncodeStage share one
 * field order, so the two must change together. Decoding checks just the length; the values are
 * judged by CheckStageLimits, which runs CheckBoardLimits first and then adds the stricter rules
 * of play.
 */
#include "board/core/stage.h"

#include <algorithm>

namespace board {
namespace {

// Takes the low byte first and sign-extends through int16_t, so FF FF gives -1 and not 65535. The
// caller must have checked that offset + 1 lies inside the bytes.
std::int32_t ReadInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  const auto raw = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  return static_cast<std::int16_t>(raw);
}

std::uint64_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint64_t word = 0;
  // Starts at the highest byte, so the byte at `offset` itself ends in bits 0 to 7, where
  // WriteWord takes it from.
  for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[offset + i];
  return word;
}

void WriteInt16(std::vector<std::uint8_t>& out, std::int32_t value) {
  // Keeps the low 16 bits: 40000 is written as 40 9C and reads back as -25536.
  const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out.push_back(static_cast<std::uint8_t>(raw & 0xFF));
  out.push_back(static_cast<std::uint8_t>(raw >> 8));
}

void WriteWord(std::vector<std::uint8_t>& out, std::uint64_t word) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

}  // namespace

StageDecodeResult DecodeStage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kStageHeaderSize) {
    return {std::nullopt, "stage resource has " + std::to_string(bytes.size()) +
                              " bytes, shorter than its 16-byte header"};
  }
  Stage stage;
  stage.form = ReadInt16(bytes, 0);
  stage.operation = ReadInt16(bytes, 2);
  stage.ope_num = ReadInt16(bytes, 4);
  stage.place_num = ReadInt16(bytes, 6);
  stage.result_num = ReadInt16(bytes, 8);
  stage.width = ReadInt16(bytes, 10);
  stage.height = ReadInt16(bytes, 12);
  // A row takes 8 bytes in each bitmap, and the initial rows all come before the first answer row.
  // With 56 bytes, (56 - 16) / 16 gives 2 rows: initial at 16 and 24, answer at 32 and 40, with 8
  // bytes left over.
  const std::size_t rows = (bytes.size() - kStageHeaderSize) / 16;
  stage.initial.resize(rows);
  stage.answer.resize(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    stage.initial[i] = ReadWord(bytes, kStageHeaderSize + 8 * i);
    stage.answer[i] = ReadWord(bytes, kStageHeaderSize + 8 * rows + 8 * i);
  }
  return {std::move(stage), {}};
}

std::vector<std::uint8_t> EncodeStage(const Stage& stage) {
  const std::size_t rows = std::max(stage.initial.size(), stage.answer.size());
  std::vector<std::uint8_t> out;
  out.reserve(kStageHeaderSize + 16 * rows);
  for (std::int32_t field : {stage.form, stage.operation, stage.ope_num, stage.place_num,
                             stage.result_num, stage.width, stage.height}) {
    WriteInt16(out, field);
  }
  // Fills the seven fields up to the 16 bytes after which DecodeStage expects the first row.
  out.push_back(0);
  out.push_back(0);
  for (std::size_t i = 0; i < rows; ++i) WriteWord(out, RowOrZero(stage.initial, static_cast<int>(i)));
  for (std::size_t i = 0; i < rows; ++i) WriteWord(out, RowOrZero(stage.answer, static_cast<int>(i)));
  return out;
}

int RequiredRows(const Stage& stage) {
  // A grid needs one row more than its height. The lower bound of 1 covers zero and negative
  // heights, which CheckBoardLimits itself lets through.
  if (stage.form == kFormSquare || stage.form == kFormTriangle) return std::max(stage.height + 1, 1);
  return 1;
}

std::optional<std::string> CheckBoardLimits(const Stage& stage) {
  if (stage.operation < kOperationAdd || stage.operation > kOperationMove) {
    return "unknown operation code " + std::to_string(stage.operation) + " (1 add, 2 delete, 3 move)";
  }
  if (stage.ope_num < 0) {
    return "negative number of matches to move, add or delete: " + std::to_string(stage.ope_num);
  }
  const bool shapes = stage.form == kFormSquare || stage.form == kFormTriangle;
  if (shapes && stage.result_num < 0) {
    return "negative number of shapes to make: " + std::to_string(stage.result_num);
  }
  if (stage.form == kFormSquare) {
    if (stage.height > kSquareWorkRows - 1) {
      return "square stage with height " + std::to_string(stage.height) +
             " needs more than the board's 10 rows (height at most 9)";
    }
    if (stage.width > kMaxSquareWidth) {
      return "square stage with width " + std::to_string(stage.width) +
             " does not fit a row word (width at most 31)";
    }
  } else if (stage.form == kFormTriangle) {
    if (stage.height > kTriangleWorkRows - 1) {
      return "triangle stage with height " + std::to_string(stage.height) +
             " needs more than the board's 8 rows (height at most 7)";
    }
    if (stage.width > kMaxTriangleWidth) {
      return "triangle stage with width " + std::to_string(stage.width) +
             " does not fit a row word (width at most 20)";
    }
  }
  const auto rows = static_cast<std::size_t>(RequiredRows(stage));
  // Both bitmaps must reach the needed rows, so the shorter one decides: 5 initial rows and 3
  // answer rows count as 3.
  const std::size_t held = std::min(stage.initial.size(), stage.answer.size());
  if (held < rows) {
    return "stage holds " + std::to_string(held) + " rows but its form needs " +
           std::to_string(rows);
  }
  return std::nullopt;
}

std::optional<std::string> CheckStageLimits(const Stage& stage) {
  if (stage.form < kFormSquare || stage.form > kFormSimpleDigit) {
    return "unknown form " + std::to_string(stage.form) + " (1 squares, 2 triangles, 3 equation, 4 number)";
  }
  // Runs before the tests below, which narrow what it accepts: ope_num 0 and an empty grid pass
  // there and fail here.
  if (auto limit = CheckBoardLimits(stage)) return limit;
  if (stage.ope_num < 1 || stage.ope_num > kTraySlotCount) {
    return "ope_num " + std::to_string(stage.ope_num) + " outside 1 to the tray's " + std::to_string(kTraySlotCount);
  }
  if (stage.form == kFormSquare || stage.form == kFormTriangle) {
    if (stage.width < 1 || stage.height < 1) {
      return "grid " + std::to_string(stage.width) + "x" + std::to_string(stage.height) + " is empty";
    }
    if (stage.result_num < 1) return "goal of " + std::to_string(stage.result_num) + " shapes";
  }
  return std::nullopt;
}

}  // namespace board
