/*
 * Converts board points and slot values to text keys of two parts around a colon, and back.
 * Coordinates are rounded to two decimals on the way out, so nearby points can share a key and a
 * parsed point is the rounded one. Parsing yields nothing unless both parts are complete numbers.
 */
#include "board/core/position_key.h"

#include <array>
#include <charconv>
#include <cmath>

namespace board {
namespace {

// Enough fractional digits to write any double of magnitude at least 0.005 exactly: such a
// value has at most 60 binary fractional digits, hence at most 60 decimal ones.
constexpr int kExactFractionDigits = 64;

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Requiring ptr to reach the end rejects trailing text such as "1.5x"; empty or out-of-range
  // text fails through ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatKeyCoordinate(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double magnitude = std::fabs(value);
  // Tiny negatives leave here without a sign, and the exact digits below rely on this lower bound.
  if (magnitude < 0.005) return "0.00";

  // Write the magnitude exactly, then round at the second decimal by its third digit, so a
  // value lying exactly halfway goes away from zero.
  std::array<char, 400> buffer{};
  // The largest double has 309 integer digits; with the point and 64 decimals that is 374
  // characters, within the buffer.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                 std::chars_format::fixed, kExactFractionDigits);
  if (ec != std::errc()) return "NaN";
  std::string digits(buffer.data(), end);
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, 2);
  // 0.125 has third digit 5 and becomes "0.13".
  if (digits[point + 3] >= '5') {
    // Carries through trailing nines: 9.996 keeps "999", which turns to "000", gains a leading 1
    // and ends as "10.00".
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  std::string out = kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
  if (value < 0 && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

std::string GetPositionBitMapKey(double x, double y) {
  return FormatKeyCoordinate(x) + ":" + FormatKeyCoordinate(y);
}

std::optional<BoardPoint> CreatePosition(std::string_view key) {
  const std::size_t colon = key.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto x = ParseFloat(key.substr(0, colon));
  const auto y = ParseFloat(key.substr(colon + 1));
  if (!x || !y) return std::nullopt;
  return BoardPoint{*x, *y};
}

std::string FormatSlotValue(int row, int bit) {
  return std::to_string(row) + ":" + std::to_string(bit);
}

std::optional<SlotValue> ParseSlotValue(std::string_view value) {
  const std::size_t colon = value.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto row = ParseInt(value.substr(0, colon));
  // A second colon lands in this part and makes it fail. Ranges are not checked, so "-1:70"
  // parses.
  const auto bit = ParseInt(value.substr(colon + 1));
  if (!row || !bit) return std::nullopt;
  return SlotValue{*row, *bit};
}

}  // namespace board
