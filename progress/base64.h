#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "progress/aes_cryptography.h"

namespace Quorvel {

// Raised when a text is not standard Base64.
class Base64Error : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Return the standard Base64 text (with "=" padding) of bytes.
std::string Base64Encode(const Bytes& bytes);

// Return the bytes of a standard Base64 text; throws Base64Error for any
// other text.
Bytes Base64Decode(std::string_view text);

}  // namespace Quorvel
