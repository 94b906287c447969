/*
 * Encrypts and decrypts byte vectors with AES-256 in CBC mode, adding and checking the padding.
 * Both public functions expand the key into fifteen round keys, then walk the data in 16-byte
 * blocks, chaining each block to the ciphertext block before it, or to the iv for the first. The
 * block routines change the state in place and share one pair of substitution tables, built on
 * first use.
 */
#include "platform/web/aes256.h"

#include <array>
#include <cstring>

namespace platform_web {
namespace {

constexpr int kRounds = 14;
constexpr std::size_t kBlock = 16;
using Block = std::array<std::uint8_t, kBlock>;
using RoundKeys = std::array<std::uint8_t, kBlock * (kRounds + 1)>;

// Doubling in the AES field: when bit 7 is set the shift leaves the byte, and 0x1b folds the
// overflow back in, so 0x80 gives 0x1b.
std::uint8_t Times2(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Shift-and-add multiplication with XOR as the addition. For 0x57 by 0x13, bits 0, 1 and 4 of b
// are set, so the product is 0x57 ^ 0xae ^ 0x07 = 0xfe.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (; b; b >>= 1, a = Times2(a))
    if (b & 1) product ^= a;
  return product;
}

// The S-box and its inverse, computed once from the field inverse and the affine map.
struct Boxes {
  std::array<std::uint8_t, 256> forward{}, inverse{};
  Boxes() {
    for (int x = 0; x < 256; ++x) {
      std::uint8_t inv = 0;
      // Zero has no inverse, so it keeps inv at 0 and its entry becomes 0x63. For x = 1 the
      // inverse is 1, the rotations add up to 0x1f, and 0x1f ^ 0x63 = 0x7c.
      for (int y = 1; y < 256 && x; ++y)
        if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) inv = static_cast<std::uint8_t>(y);
      std::uint8_t s = inv;
      for (int shift = 1; shift < 5; ++shift)
        s ^= static_cast<std::uint8_t>((inv << shift) | (inv >> (8 - shift)));
      s ^= 0x63;
      forward[x] = s;
      inverse[s] = static_cast<std::uint8_t>(x);
    }
  }
};
const Boxes& Sbox() {
  static const Boxes boxes;
  return boxes;
}

RoundKeys ExpandKey(const std::uint8_t* key) {
  const auto& sbox = Sbox().forward;
  RoundKeys w{};
  std::memcpy(w.data(), key, 32);
  std::uint8_t rcon = 1;
  // Each new word is the word 32 bytes back XORed with t, the word just before it; t is altered
  // first at the start and at the middle of every 32-byte group.
  for (std::size_t i = 32; i < w.size(); i += 4) {
    std::uint8_t t[4] = {w[i - 4], w[i - 3], w[i - 2], w[i - 1]};
    if (i % 32 == 0) {
      // Kept aside because t[0] is overwritten before t[3] needs its old value.
      const std::uint8_t first = t[0];
      t[0] = static_cast<std::uint8_t>(sbox[t[1]] ^ rcon);
      t[1] = sbox[t[2]];
      t[2] = sbox[t[3]];
      t[3] = sbox[first];
      rcon = Times2(rcon);
    } else if (i % 32 == 16) {
      for (auto& b : t) b = sbox[b];
    }
    for (int k = 0; k < 4; ++k) w[i + k] = static_cast<std::uint8_t>(w[i - 32 + k] ^ t[k]);
  }
  return w;
}

void AddRoundKey(Block& s, const RoundKeys& w, int round) {
  for (std::size_t i = 0; i < kBlock; ++i) s[i] ^= w[round * kBlock + i];
}

// The state is column-major: byte r + 4c is row r of column c.
void ShiftRows(Block& s, bool inverse) {
  Block t = s;
  for (int r = 1; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // For row 1, column 0 takes its byte from column 1 going forward and from column 3 going
      // back, so one direction undoes the other.
      const int from = inverse ? (c - r + 4) % 4 : (c + r) % 4;
      s[r + 4 * c] = t[r + 4 * from];
    }
}

void MixColumns(Block& s, bool inverse) {
  static constexpr std::uint8_t kForward[4] = {2, 3, 1, 1}, kInverse[4] = {14, 11, 13, 9};
  const std::uint8_t* m = inverse ? kInverse : kForward;
  for (int c = 0; c < 4; ++c) {
    const std::uint8_t* col = &s[4 * c];
    // The result is gathered apart because col points into s, and each output byte needs all four
    // old ones.
    std::uint8_t out[4];
    for (int r = 0; r < 4; ++r) {
      out[r] = 0;
      for (int k = 0; k < 4; ++k) out[r] ^= Multiply(m[(k - r + 4) % 4], col[k]);
    }
    std::memcpy(&s[4 * c], out, 4);
  }
}

void EncryptBlock(Block& s, const RoundKeys& w) {
  const auto& sbox = Sbox().forward;
  AddRoundKey(s, w, 0);
  for (int round = 1; round <= kRounds; ++round) {
    for (auto& b : s) b = sbox[b];
    ShiftRows(s, false);
    // The last round has no column mixing; DecryptBlock relies on this when it starts with
    // ShiftRows right after the last round key.
    if (round != kRounds) MixColumns(s, false);
    AddRoundKey(s, w, round);
  }
}

void DecryptBlock(Block& s, const RoundKeys& w) {
  const auto& inv = Sbox().inverse;
  AddRoundKey(s, w, kRounds);
  // Each pass undoes the row shift and substitution of round + 1, then the key and mixing of this
  // round. Round 0 had only a key.
  for (int round = kRounds - 1; round >= 0; --round) {
    ShiftRows(s, true);
    for (auto& b : s) b = inv[b];
    AddRoundKey(s, w, round);
    if (round != 0) MixColumns(s, true);
  }
}

}  // namespace

AesBytes Aes256CbcEncrypt(const AesBytes& plain, const std::uint8_t* key, const std::uint8_t* iv) {
  const RoundKeys w = ExpandKey(key);
  // Padding is always added, so its length can be read back: 5 bytes get 11 bytes of value 11, and
  // 16 bytes get a whole block of 16s.
  const std::size_t pad = kBlock - plain.size() % kBlock;
  AesBytes out(plain);
  out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
  Block chain;
  std::memcpy(chain.data(), iv, kBlock);
  for (std::size_t at = 0; at < out.size(); at += kBlock) {
    for (std::size_t i = 0; i < kBlock; ++i) chain[i] ^= out[at + i];
    EncryptBlock(chain, w);
    std::memcpy(&out[at], chain.data(), kBlock);
  }
  return out;
}

std::optional<AesBytes> Aes256CbcDecrypt(const AesBytes& cipher, const std::uint8_t* key, const std::uint8_t* iv) {
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  const RoundKeys w = ExpandKey(key);
  AesBytes out(cipher.size());
  Block previous;
  std::memcpy(previous.data(), iv, kBlock);
  for (std::size_t at = 0; at < cipher.size(); at += kBlock) {
    Block s;
    std::memcpy(s.data(), &cipher[at], kBlock);
    // The ciphertext block is kept because DecryptBlock overwrites s and the next block must be
    // XORed with it.
    const Block input = s;
    DecryptBlock(s, w);
    for (std::size_t i = 0; i < kBlock; ++i) out[at + i] = s[i] ^ previous[i];
    previous = input;
  }
  const std::uint8_t pad = out.back();
  // The range check also keeps the loop below inside out, which holds at least one block here.
  if (pad == 0 || pad > kBlock) return std::nullopt;
  for (std::size_t i = out.size() - pad; i < out.size(); ++i)
    if (out[i] != pad) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

}  // namespace platform_web
