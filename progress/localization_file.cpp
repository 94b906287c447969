/*
 * Encrypts text table JSON into resource bytes and decrypts it again, leaving the cipher itself to
 * AesCryptography.
 */
#include "progress/localization_file.h"

namespace Quorvel {

Bytes EncryptTextTable(std::string_view json, std::string_view key, std::string_view IV) {
  return AesCryptography::Encrypt(Bytes(json.begin(), json.end()), key, IV);
}

std::string DecryptTextTable(const Bytes& data, std::string_view key, std::string_view IV) {
  const Bytes plain = AesCryptography::Decrypt(data, key, IV);
  std::string text(plain.begin(), plain.end());
  // A text of nothing but zeros has no last character to keep and becomes empty.
  const std::size_t end = text.find_last_not_of('\0');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace Quorvel
