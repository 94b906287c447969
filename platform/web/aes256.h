// AES-256-CBC with PKCS#7 padding in plain C++, for the browser build (which
// has no OpenSSL). Checked against OpenSSL by the native tests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform_web {

using AesBytes = std::vector<std::uint8_t>;

// Return the padded ciphertext of plain; key is 32 bytes, iv 16.
AesBytes Aes256CbcEncrypt(const AesBytes& plain, const std::uint8_t* key, const std::uint8_t* iv);
// Return the plaintext of cipher (a positive multiple of 16 bytes) without
// its padding; nothing when the padding is bad (a wrong key, a damaged text).
std::optional<AesBytes> Aes256CbcDecrypt(const AesBytes& cipher, const std::uint8_t* key, const std::uint8_t* iv);

}  // namespace platform_web
