#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

using Bytes = std::vector<std::uint8_t>;

// Raised when a ciphertext cannot be decrypted (bad length, bad padding or a
// wrong key) or when a key or vector has the wrong size.
class CryptographicError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// AES-256-CBC with PKCS#7 padding, shared by the text tables and the
// encrypted preference store.
class AesCryptography {
 public:
  static constexpr int BlockSize = 128;
  static constexpr int KeySize = 256;

  // Return the UTF-8 bytes of token cut or zero-padded to bitSize / 8 bytes.
  static Bytes GetByteToken(std::string_view token, int bitSize);

  // Return the ciphertext of src under the key and vector texts (sized with GetByteToken).
  static Bytes Encrypt(const Bytes& src, std::string_view key, std::string_view IV);
  // Return the ciphertext of src (a multiple of 16 bytes, at least 16); key is 32 bytes, IV 16.
  static Bytes Encrypt(const Bytes& src, const Bytes& key, const Bytes& IV);

  // Return the plaintext of src under the key and vector texts, zero-filled to src's length.
  static Bytes Decrypt(const Bytes& src, std::string_view key, std::string_view IV);
  // Return an array as long as src holding the plaintext followed by zero bytes;
  // throw CryptographicError on a bad length or bad padding.
  static Bytes Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV);
};

}  // namespace Quorvel
