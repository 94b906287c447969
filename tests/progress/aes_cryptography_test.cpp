/*
 * Pins down AES-256-CBC encryption with PKCS#7 padding, and the odd shape of its decryption: the
 * result stays as long as the ciphertext, with zeros where the padding was. Known vectors and
 * round trips cover the good path; bad lengths, malformed padding and wrong keys must throw
 * CryptographicError. Most tests share kKey and kIv, which GetByteToken builds from text before
 * any test runs, so a fault there shows up across the whole suite.
 */
#include "progress/aes_cryptography.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quorvel::AesCryptography;
using Quorvel::Bytes;
using Quorvel::CryptographicError;

// Takes two digits at a time, so "603d" gives 0x60, 0x3d. The loop condition leaves out a last
// digit that has no partner, and std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The texts are exactly 32 and 16 bytes long, so GetByteToken neither cuts nor pads them here.
const Bytes kKey = AesCryptography::GetByteToken("a0B1c2D3e4F5g6H7i8J9k0L1m2N3o4P5", 256);
const Bytes kIv = AesCryptography::GetByteToken("q6R7s8T9u0V1w2X3", 128);

struct TokenCase {
  std::string token;
  int bitSize;
  Bytes expected;
};

class GetByteTokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(GetByteTokenTest, CutsOrZeroPadsToTheBitSize) {
  const TokenCase& c = GetParam();
  EXPECT_EQ(AesCryptography::GetByteToken(c.token, c.bitSize), c.expected);
}

Bytes Padded(std::string_view text, std::size_t size) {
  Bytes bytes = FromText(text);
  bytes.resize(size, 0);
  return bytes;
}

// 256 bits means 32 bytes and 128 bits means 16. The cases are a longer token, a shorter one and
// one that fits exactly; the cut in the last case falls inside the sixth character and keeps only
// its first byte.
INSTANTIATE_TEST_SUITE_P(
    Tokens, GetByteTokenTest,
    ::testing::Values(
        TokenCase{"0123456789abcdefghijklmnopqrstuvwxyzABCD", 256,
                  FromText("0123456789abcdefghijklmnopqrstuv")},
        TokenCase{"0123456789", 256, Padded("0123456789", 32)},
        TokenCase{"0123456789abcdefghijklmnopqrstuv", 256,
                  FromText("0123456789abcdefghijklmnopqrstuv")},
        TokenCase{"0123456789abcdefghij", 128, FromText("0123456789abcdef")},
        TokenCase{"", 128, Bytes(16, 0)},
        // Cut by UTF-8 bytes, not by characters: "あ" is three bytes.
        TokenCase{"あいうえおか", 128, FromText("あいうえお\xe3")}));

TEST(AesCryptographyTest, MatchesTheStandardAes256CbcVector) {
  // First block of the published AES-256-CBC example; PKCS#7 adds one more block.
  const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipher = AesCryptography::Encrypt(plain, key, iv);
  ASSERT_EQ(cipher.size(), 32u);
  // Only the first block is in the published example; the second holds nothing but padding and is
  // checked by size alone.
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

class AesRoundTripTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(AesRoundTripTest, DecryptGivesPlaintextThenZerosAsLongAsTheCiphertext) {
  const std::size_t length = GetParam();
  Bytes plain(length);
  // For the lengths used here this pattern never produces a zero byte, so plaintext cannot be
  // mistaken for the zero tail. It also covers bytes above 0x7F.
  for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(0x80 + i * 7);
  const Bytes cipher = AesCryptography::Encrypt(plain, kKey, kIv);
  // Padding adds at least one byte, so a full block grows by another: 15 gives 16, 16 gives 32,
  // 100 gives 112.
  EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);

  const Bytes decrypted = AesCryptography::Decrypt(cipher, kKey, kIv);
  ASSERT_EQ(decrypted.size(), cipher.size());
  EXPECT_EQ(Bytes(decrypted.begin(), decrypted.begin() + length), plain);
  // The padding bytes come back as zeros and are not cut off. Callers must know the real length or
  // strip the zeros themselves.
  EXPECT_EQ(Bytes(decrypted.begin() + length, decrypted.end()), Bytes(cipher.size() - length, 0));
}

INSTANTIATE_TEST_SUITE_P(Lengths, AesRoundTripTest, ::testing::Values(0, 1, 15, 16, 17, 31, 32, 100));

// Encrypts through the text overload and decrypts with keys padded by hand, so both must agree on
// the padding. The 37-byte text comes back in 48 bytes, hence the comparison of its front part
// only.
TEST(AesCryptographyTest, TextKeysAreZeroPaddedLikeGetByteToken) {
  const Bytes plain = FromText("short keys are padded with zero bytes");
  const Bytes cipher = AesCryptography::Encrypt(plain, "tenletters", "iv");
  const Bytes decrypted = AesCryptography::Decrypt(cipher, Padded("tenletters", 32), Padded("iv", 16));
  EXPECT_EQ(Bytes(decrypted.begin(), decrypted.begin() + plain.size()), plain);
}

class AesBadLengthTest : public ::testing::TestWithParam<std::size_t> {};

// Zero length is refused too: encryption always yields at least one block.
TEST_P(AesBadLengthTest, Throws) {
  EXPECT_THROW(AesCryptography::Decrypt(Bytes(GetParam(), 0x41), kKey, kIv), CryptographicError);
}

INSTANTIATE_TEST_SUITE_P(NotAPositiveMultipleOf16, AesBadLengthTest, ::testing::Values(0, 1, 15, 17, 33));

// Decrypting only the first block of a two-block ciphertext yields the first
// plaintext block itself, so its last bytes decide whether the padding is valid.
Bytes FirstBlockOnly(const Bytes& plainBlock) {
  // plainBlock must be exactly 16 bytes. Encrypt then puts its own padding in a second block,
  // which the resize throws away.
  Bytes cipher = AesCryptography::Encrypt(plainBlock, kKey, kIv);
  cipher.resize(16);
  return cipher;
}

struct PaddingCase {
  const char* name;
  Bytes plainBlock;
  // Count of data bytes before the padding; read only when valid is true.
  std::size_t plainLength;
  bool valid;
};

class AesPaddingTest : public ::testing::TestWithParam<PaddingCase> {};

TEST_P(AesPaddingTest, AcceptsOnlyWellFormedPkcs7) {
  const PaddingCase& c = GetParam();
  const Bytes cipher = FirstBlockOnly(c.plainBlock);
  if (!c.valid) {
    EXPECT_THROW(AesCryptography::Decrypt(cipher, kKey, kIv), CryptographicError);
    return;
  }
  const Bytes decrypted = AesCryptography::Decrypt(cipher, kKey, kIv);
  ASSERT_EQ(decrypted.size(), 16u);
  Bytes expected(c.plainBlock.begin(), c.plainBlock.begin() + c.plainLength);
  expected.resize(16, 0);
  EXPECT_EQ(decrypted, expected);
}

// Fills a block with 0x5A and overwrites its end with tail, which may hold 16 bytes at most.
// Block({0x03, 0x03, 0x03}) is 13 filler bytes and a proper three-byte padding.
Bytes Block(std::initializer_list<std::uint8_t> tail) {
  Bytes block(16, 0x5A);
  std::copy(tail.begin(), tail.end(), block.end() - static_cast<long>(tail.size()));
  return block;
}

// The last byte gives the padding length, and that many bytes must all hold the same value. 0x00
// is too small, 0x11 is 17 and longer than a block, and in the last case the final 0x03 claims
// three bytes of which the first is 0x01.
INSTANTIATE_TEST_SUITE_P(
    Blocks, AesPaddingTest,
    ::testing::Values(PaddingCase{"OneBytePad", Block({0x01}), 15, true},
                      PaddingCase{"ThreeBytePad", Block({0x03, 0x03, 0x03}), 13, true},
                      PaddingCase{"WholeBlockPad", Bytes(16, 0x10), 0, true},
                      PaddingCase{"ZeroPadByte", Block({0x00}), 0, false},
                      PaddingCase{"PadLongerThanABlock", Block({0x11}), 0, false},
                      PaddingCase{"PadBytesDisagree", Block({0x01, 0x03, 0x03}), 0, false}),
    [](const ::testing::TestParamInfo<PaddingCase>& info) { return info.param.name; });

// The refusal comes from the padding check, so it depends on these exact inputs. After a change to
// kKey, kIv or the text, the garbled block could happen to end in valid padding, such as a single
// 0x01, and Decrypt would not throw.
TEST(AesCryptographyTest, WrongKeyIsRefused) {
  const Bytes cipher = AesCryptography::Encrypt(FromText("{\"a\":\"b\"}"), kKey, kIv);
  Bytes otherKey = kKey;
  otherKey[0] ^= 0x01;
  // A wrong key garbles the last block; this key and text give invalid padding.
  EXPECT_THROW(AesCryptography::Decrypt(cipher, otherKey, kIv), CryptographicError);
}

// Byte keys are taken as they are, unlike text keys: 32 bytes for the key and 16 for the IV, with
// no cutting or padding. Even a 16-byte key, a valid size for AES-128, is refused.
TEST(AesCryptographyTest, ByteKeysOfTheWrongSizeAreRefused) {
  const Bytes plain = FromText("x");
  EXPECT_THROW(AesCryptography::Encrypt(plain, Bytes(16, 1), kIv), CryptographicError);
  EXPECT_THROW(AesCryptography::Encrypt(plain, kKey, Bytes(32, 1)), CryptographicError);
  EXPECT_THROW(AesCryptography::Decrypt(Bytes(16, 0), Bytes(31, 1), kIv), CryptographicError);
}

}  // namespace
