#pragma once

#include <string>
#include <string_view>

#include "progress/aes_cryptography.h"

namespace Quorvel {

// Return the resource bytes of a text table: its UTF-8 JSON encrypted under key and vector.
Bytes EncryptTextTable(std::string_view json, std::string_view key, std::string_view IV);

// Return the JSON text of a text table resource with the zero tail cut off;
// throw CryptographicError when the bytes do not decrypt.
std::string DecryptTextTable(const Bytes& data, std::string_view key, std::string_view IV);

}  // namespace Quorvel
