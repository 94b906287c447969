/*
 * Holds the browser's AES-256-CBC routines to three things: a published example, byte-for-byte
 * agreement with the desktop's AesCryptography, and refusal of input that cannot be decrypted. Key
 * and IV are passed as bare pointers, so each test must itself supply 32 and 16 bytes.
 */
#include "platform/web/aes256.h"

#include <gtest/gtest.h>

#include <string>

#include "progress/aes_cryptography.h"

namespace {

using platform_web::AesBytes;

// Takes two digits per byte, so an odd last digit is dropped: "abc" gives the single byte 0xab.
// Text that is not hexadecimal makes std::stoi throw.
AesBytes FromHex(const std::string& hex) {
  AesBytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The first block of the AES-256-CBC example of NIST SP 800-38A (F.2.5).
TEST(Aes256, MatchesTheStandardsExample) {
  const AesBytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const AesBytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const AesBytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const AesBytes cipher = platform_web::Aes256CbcEncrypt(plain, key.data(), iv.data());
  ASSERT_EQ(cipher.size(), 32u);  // one block of padding follows
  EXPECT_EQ(AesBytes(cipher.begin(), cipher.begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

// Texts packed on the desktop (OpenSSL) are read in the browser and the other way round.
TEST(Aes256, AgreesWithOpenSslAtEveryPaddingLength) {
  const AesBytes key = Quorvel::AesCryptography::GetByteToken("k7Qm2Vx9Lp4Rt8Wz1Nc6Hb3Jd5Fg0SaY", 256);
  const AesBytes iv = Quorvel::AesCryptography::GetByteToken("u3Ye8Ko1Pi6Ma2Zx", 128);
  // The lengths sit on both sides of the block borders: 15 bytes are padded to 16, while 16 bytes
  // grow to 32 because a full block of padding is added.
  for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    AesBytes plain(length);
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const AesBytes ours = platform_web::Aes256CbcEncrypt(plain, key.data(), iv.data());
    EXPECT_EQ(ours, Quorvel::AesCryptography::Encrypt(plain, key, iv)) << length;
    EXPECT_EQ(platform_web::Aes256CbcDecrypt(ours, key.data(), iv.data()), plain) << length;
  }
}

TEST(Aes256, RefusesBadPaddingAndLengths) {
  const AesBytes key(32, 7), iv(16, 3), other(32, 8);
  // A wrong key shows only through the padding, which garbled bytes can satisfy by chance, so the
  // fixed values here keep the outcome the same on each run.
  const AesBytes cipher = platform_web::Aes256CbcEncrypt(AesBytes(20, 1), key.data(), iv.data());
  EXPECT_FALSE(platform_web::Aes256CbcDecrypt(cipher, other.data(), iv.data()));
  EXPECT_FALSE(platform_web::Aes256CbcDecrypt(AesBytes(), key.data(), iv.data()));
  EXPECT_FALSE(platform_web::Aes256CbcDecrypt(AesBytes(cipher.begin(), cipher.end() - 1), key.data(), iv.data()));
}

}  // namespace
