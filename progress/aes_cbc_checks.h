// What every AES-256-CBC back end checks before it starts (OpenSSL's, the browser's).
#pragma once

#include <cstddef>

#include "progress/aes_cryptography.h"

namespace Quorvel {

inline constexpr std::size_t kAesBlockBytes = AesCryptography::BlockSize / 8;
inline constexpr std::size_t kAesKeyBytes = AesCryptography::KeySize / 8;

// Throw CryptographicError unless key is 32 bytes and IV 16.
void CheckAesKeyAndVector(const Bytes& key, const Bytes& IV);
// Throw CryptographicError unless src is a positive multiple of 16 bytes.
void CheckAesCiphertextLength(const Bytes& src);

}  // namespace Quorvel
