#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board {

// The 32 characters of a share code, one per 5-bit value: digits and capital letters without
// I, L, O and U, so that no two of them look alike in a chat or sound alike read aloud (1 and
// I, 0 and O, V and U), and no word can be spelt by accident.
inline constexpr std::string_view kShareCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Longest code read, separators aside: the largest grid the board holds, start and answer
// laid out in full, takes 246 characters.
inline constexpr std::size_t kMaxShareCodeLength = 256;

// Return the values of a code's characters as typed or pasted: spaces and hyphens are skipped,
// small letters read as capitals, O as 0 and I or L as 1. Nothing when a character is none of
// these, or the code is empty or longer than kMaxShareCodeLength.
std::optional<std::vector<std::uint8_t>> ReadShareCodeCharacters(std::string_view text);

// Return the check value of code values: a sum weighted by the powers of a generator of the
// field of 32 elements, so that a code with one character changed, or two neighbours swapped,
// never has the same check value.
std::uint8_t ShareCodeCheckValue(const std::vector<std::uint8_t>& values);

// Return the code's text: each value as its character.
std::string ShareCodeCharacters(const std::vector<std::uint8_t>& values);

}  // namespace board
