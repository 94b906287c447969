#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

// A point of the board in board units, as read back from a position key.
struct BoardPoint {
  float x = 0;
  float y = 0;
};

// A slot value of the position map: row index into the bitmaps and bit number.
struct SlotValue {
  int row = 0;
  int bit = 0;
  friend bool operator==(const SlotValue&, const SlotValue&) = default;
};

// Format a position as "x:y" with two decimals, "." as separator in every locale, halves
// rounded away from zero and no minus sign on a value that rounds to zero.
std::string GetPositionBitMapKey(double x, double y);

// Return one coordinate formatted as in a position key.
std::string FormatKeyCoordinate(double value);

// Parse a position key back into its point; nothing when it is not two numbers around a colon.
std::optional<BoardPoint> CreatePosition(std::string_view key);

// Format a slot value as "row:bit".
std::string FormatSlotValue(int row, int bit);

// Parse "row:bit"; nothing when it is not two integers around a colon.
std::optional<SlotValue> ParseSlotValue(std::string_view value);

}  // namespace board
