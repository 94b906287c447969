// The game's AES helper in the browser build, over our own AES-256-CBC.
#include <algorithm>

#include "platform/web/aes256.h"
#include "progress/aes_cbc_checks.h"
#include "progress/aes_cryptography.h"

namespace Quorvel {

// The check comes first because the cipher takes bare pointers and reads 32 key bytes and 16
// vector bytes without knowing their lengths.
Bytes AesCryptography::Encrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
  CheckAesKeyAndVector(key, IV);
  return platform_web::Aes256CbcEncrypt(src, key.data(), IV.data());
}

// The result is as long as src: the removed padding is replaced by zeros, so a 5-byte text from a
// 16-byte cipher comes back followed by 11 zero bytes.
Bytes AesCryptography::Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
  CheckAesKeyAndVector(key, IV);
  CheckAesCiphertextLength(src);
  std::optional<Bytes> plain = platform_web::Aes256CbcDecrypt(src, key.data(), IV.data());
  if (!plain) throw CryptographicError("AES decryption failed: bad padding or wrong key");
  plain->resize(src.size(), 0);
  return *plain;
}

}  // namespace Quorvel
