// AES-256-CBC through OpenSSL's EVP interface (every build but the browser's).
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "progress/aes_cbc_checks.h"
#include "progress/aes_cryptography.h"

namespace Quorvel {
namespace {

// Ties the context to a unique_ptr, so it is freed on the throwing paths of Encrypt and Decrypt as
// well.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw CryptographicError("cannot allocate an AES cipher context");
  return context;
}

}  // namespace

Bytes AesCryptography::Encrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
  CheckAesKeyAndVector(key, IV);
  CipherContext context = NewContext();
  // OpenSSL gets bare pointers here and reads 32 key bytes and 16 vector bytes through them, so
  // the size check has to come first.
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), IV.data()) != 1) {
    throw CryptographicError("AES encryption could not start");
  }
  // PKCS#7 adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32, and 16 also
  // become 32.
  Bytes out(src.size() + kAesBlockBytes);
  int written = 0;
  if (EVP_EncryptUpdate(context.get(), out.data(), &written, src.data(),
                        static_cast<int>(src.size())) != 1) {
    throw CryptographicError("AES encryption failed");
  }
  int tail = 0;
  // Final writes the padded last block right behind what Update wrote; for 20 bytes that is 16 and
  // then 16 more.
  if (EVP_EncryptFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    throw CryptographicError("AES encryption could not finish");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

Bytes AesCryptography::Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
  CheckAesKeyAndVector(key, IV);
  CheckAesCiphertextLength(src);
  CipherContext context = NewContext();
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), IV.data()) != 1) {
    throw CryptographicError("AES decryption could not start");
  }
  // OpenSSL may write up to one block beyond the input while it holds back the
  // last block for padding removal; the caller sees exactly src.size() bytes.
  Bytes out(src.size() + kAesBlockBytes, 0);
  int written = 0;
  if (EVP_DecryptUpdate(context.get(), out.data(), &written, src.data(),
                        static_cast<int>(src.size())) != 1) {
    throw CryptographicError("AES decryption failed");
  }
  int tail = 0;
  if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    throw CryptographicError("AES decryption failed: bad padding or wrong key");
  }
  // Zeroes everything behind the plaintext before the cut to the input's length. For a 32-byte
  // ciphertext of 20 bytes, written + tail is 20, and the caller gets those 20 bytes followed by
  // 12 zeros.
  std::fill(out.begin() + written + tail, out.end(), 0);
  out.resize(src.size());
  return out;
}

}  // namespace Quorvel
