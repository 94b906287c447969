#include "board/core/share_code_text.h"

namespace board {
namespace {

// Multiply in the field of 32 elements built on x^5 + x^2 + 1, whose element x generates
// all 31 non-zero elements.
std::uint8_t FieldTimesX(std::uint8_t value) {
  value = static_cast<std::uint8_t>(value << 1);
  return value & 0x20 ? static_cast<std::uint8_t>(value ^ 0x25) : value;
}

std::uint8_t FieldProduct(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (int bit = 4; bit >= 0; --bit) {
    product = FieldTimesX(product);
    if (b & (1u << bit)) product ^= a;
  }
  return product;
}

std::optional<std::uint8_t> ValueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const std::size_t found = kShareCodeAlphabet.find(c);
  if (found == std::string_view::npos) return std::nullopt;
  return static_cast<std::uint8_t>(found);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadShareCodeCharacters(std::string_view text) {
  std::vector<std::uint8_t> values;
  for (char c : text) {
    if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r') continue;
    const auto value = ValueOf(c);
    if (!value || values.size() == kMaxShareCodeLength) return std::nullopt;
    values.push_back(*value);
  }
  if (values.empty()) return std::nullopt;
  return values;
}

std::uint8_t ShareCodeCheckValue(const std::vector<std::uint8_t>& values) {
  // Position i weighs x^(i+1): every weight is non-zero, so one changed character always moves
  // the sum, and neighbours weigh differently, so a swap of two different ones does too.
  std::uint8_t sum = 0;
  std::uint8_t weight = 1;
  for (std::uint8_t value : values) {
    weight = FieldTimesX(weight);
    sum ^= FieldProduct(value, weight);
  }
  return sum;
}

std::string ShareCodeCharacters(const std::vector<std::uint8_t>& values) {
  std::string text;
  text.reserve(values.size());
  for (std::uint8_t value : values) text += kShareCodeAlphabet[value & 0x1F];
  return text;
}

}  // namespace board
