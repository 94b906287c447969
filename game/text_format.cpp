/*
 * Copies a pattern while swapping numbered placeholders for arguments.
 */
#include "game/text_format.h"

namespace game {

std::string FormatText(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      if (close != std::string::npos && close > i + 1) {
        const std::string digits = pattern.substr(i + 1, close - i - 1);
        // At most three digits reach stoul, so it cannot overflow; "{1234}" is copied as written.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4) {
          const std::size_t index = std::stoul(digits);
          if (index < args.size()) {
            out += args[index];
            // Resuming after the brace means braces inside an argument are never expanded.
            i = close;
            continue;
          }
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace game
