// The parts of the AES helper every back end shares: key and vector texts,
// and the checks made before a back end starts.
#include "progress/aes_cryptography.h"

#include <algorithm>
#include <string>

#include "progress/aes_cbc_checks.h"

namespace Quorvel {

// The sizes follow from the bit constants, 256 / 8 = 32 and 128 / 8 = 16. The messages give
// lengths and never the key's content.
void CheckAesKeyAndVector(const Bytes& key, const Bytes& IV) {
  if (key.size() != kAesKeyBytes) {
    throw CryptographicError("AES key must be " + std::to_string(kAesKeyBytes) + " bytes, got " +
                             std::to_string(key.size()));
  }
  if (IV.size() != kAesBlockBytes) {
    throw CryptographicError("AES vector must be " + std::to_string(kAesBlockBytes) +
                             " bytes, got " + std::to_string(IV.size()));
  }
}

Bytes AesCryptography::GetByteToken(std::string_view token, int bitSize) {
  // The array starts as zeros and the copy stops at the shorter length: for 256 bits, a 5-byte
  // token leaves 27 zeros and a 40-byte one loses its last 8 bytes.
  Bytes bytes(static_cast<std::size_t>(bitSize / 8), 0);
  std::copy_n(token.begin(), std::min(token.size(), bytes.size()), bytes.begin());
  return bytes;
}

Bytes AesCryptography::Encrypt(const Bytes& src, std::string_view key, std::string_view IV) {
  // Sizing both texts first means the byte overload's key and vector check is met whatever their
  // length.
  return Encrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

Bytes AesCryptography::Decrypt(const Bytes& src, std::string_view key, std::string_view IV) {
  return Decrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

void CheckAesCiphertextLength(const Bytes& src) {
  // Padding makes even an empty plaintext one full block, so length 0 is refused along with
  // lengths like 20.
  if (src.empty() || src.size() % kAesBlockBytes != 0) {
    throw CryptographicError("AES ciphertext length " + std::to_string(src.size()) +
                             " is not a positive multiple of " + std::to_string(kAesBlockBytes));
  }
}

}  // namespace Quorvel
