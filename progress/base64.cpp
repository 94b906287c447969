/*
 * Turns bytes into Base64 text and back by way of 24-bit groups: three bytes are cut into four
 * 6-bit indexes, or four characters are joined into three bytes. Both directions use one alphabet,
 * from which the decoding table is built at compile time.
 */
#include "progress/base64.h"

#include <array>

namespace Quorvel {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> DecodingTable() {
  std::array<int, 256> table{};
  // -1 marks a character outside the alphabet. "=" is one of them, so it passes only where
  // Base64Decode expects padding.
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<int, 256> kDecoding = DecodingTable();

}  // namespace

std::string Base64Encode(const Bytes& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // Absent bytes count as 0: the single byte 0x4D gives the group 0x4D0000, the indexes 19 and
    // 16, and the text "TQ==".
    const unsigned group = (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw Base64Error("Base64 text length is not a multiple of 4");
  std::size_t padding = 0;
  // The length is a multiple of 4 by now, so a text that is not empty has a second-last character.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    unsigned group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      const bool padded = last && j >= 4 - padding;
      const int value = padded ? 0 : kDecoding[static_cast<unsigned char>(c)];
      if (value < 0) throw Base64Error("not a Base64 text: unexpected character");
      group = (group << 6) | static_cast<unsigned>(value);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    // Two "=" leave one byte of the last group, one "=" leaves two.
    if (!last || padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (!last || padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace Quorvel
