/*
 * Encrypts and decrypts byte arrays through OpenSSL's EVP interface. The text overloads bring key
 * and vector to the exact sizes with GetByteToken and hand over to the byte overloads, which check
 * the sizes before a context is made. An OpenSSL call that fails is reported as
 * CryptographicError. Decrypt returns as many bytes as the ciphertext has, so a caller has to know
 * or find where its data ends.
 */
#include "progress/aes_cryptography.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace Quorvel {
namespace {

constexpr std::size_t kBlockBytes = AesCryptography::BlockSize / 8;
constexpr std::size_t kKeyBytes = AesCryptography::KeySize / 8;

// Frees the context on each way out, including a throw halfway through.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key or vector
// would be read past its end.
void CheckKeyAndVector(const Bytes& key, const Bytes& IV) {
  if (key.size() != kKeyBytes) {
    throw CryptographicError("AES key must be " + std::to_string(kKeyBytes) + " bytes, got " +
                             std::to_string(key.size()));
  }
  if (IV.size() != kBlockBytes) {
    throw CryptographicError("AES vector must be " + std::to_string(kBlockBytes) +
                             " bytes, got " + std::to_string(IV.size()));
  }
}

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw CryptographicError("cannot allocate an AES cipher context");
  return context;
}

}  // namespace

Bytes AesCryptography::GetByteToken(std::string_view token, int bitSize) {
  Bytes bytes(static_cast<std::size_t>(bitSize / 8), 0);
  // The shorter length limits the copy: a 3-byte token with bitSize 128 gives 3 bytes followed by
  // the 13 zeros already there.
  std::copy_n(token.begin(), std::min(token.size(), bytes.size()), bytes.begin());
  return bytes;
}

Bytes AesCryptography::Encrypt(const Bytes& src, std::string_view key, std::string_view IV) {
  return Encrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

Bytes AesCryptography::Decrypt(const Bytes& src, std::string_view key, std::string_view IV) {
  return Decrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

Bytes AesCryptography::Encrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
  CheckKeyAndVector(key, IV);
  CipherContext context = NewContext();
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), IV.data()) != 1) {
    throw CryptographicError("AES encryption could not start");
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough: 12 bytes become 16, and 16 become
  // 32.
  Bytes out(src.size() + kBlockBytes);
  int written = 0;
  if (EVP_EncryptUpdate(context.get(), out.data(), &written, src.data(),
                        static_cast<int>(src.size())) != 1) {
    throw CryptographicError("AES encryption failed");
  }
  int tail = 0;
  if (EVP_EncryptFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    throw CryptographicError("AES encryption could not finish");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

Bytes AesCryptography::Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
  CheckKeyAndVector(key, IV);
  // Encrypt pads even empty data to 16 bytes, so an empty ciphertext cannot have come from it.
  if (src.empty() || src.size() % kBlockBytes != 0) {
    throw CryptographicError("AES ciphertext length " + std::to_string(src.size()) +
                             " is not a positive multiple of " + std::to_string(kBlockBytes));
  }
  CipherContext context = NewContext();
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), IV.data()) != 1) {
    throw CryptographicError("AES decryption could not start");
  }
  // OpenSSL may write up to one block beyond the input while it holds back the
  // last block for padding removal; the caller sees exactly src.size() bytes.
  Bytes out(src.size() + kBlockBytes, 0);
  int written = 0;
  if (EVP_DecryptUpdate(context.get(), out.data(), &written, src.data(),
                        static_cast<int>(src.size())) != 1) {
    throw CryptographicError("AES decryption failed");
  }
  int tail = 0;
  if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    throw CryptographicError("AES decryption failed: bad padding or wrong key");
  }
  // With 20 bytes of data in a 32-byte ciphertext, written + tail is 20; the 12 bytes after them
  // reach the caller as zeros.
  std::fill(out.begin() + written + tail, out.end(), 0);
  out.resize(src.size());
  return out;
}

}  // namespace Quorvel
