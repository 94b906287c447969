/*
 * Tests the encrypted layer over engine::PlayerPrefs, where entry names and values are both stored
 * as Base64 of AES ciphertext. Round trips go through the public setters and getters; tests of
 * damaged entries write below that layer, with StoreRaw or PlayerPrefs directly, and then read
 * through the getters. Because decryption leaves a zero tail, arrays carry their count in the
 * first word and texts lose trailing NULs. PlayerPrefs is shared by the whole process, so the
 * fixture empties it around each test.
 */
#include "progress/crypt_player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/preferences.h"
#include "progress/aes_cryptography.h"
#include "progress/base64.h"
#include "tests/support/temp_folder.h"

namespace {

using Quorvel::Bytes;
using Quorvel::CryptPlayerPrefs;

class CryptPlayerPrefsTest : public ::testing::Test {
 protected:
  // The path must be set before Reload, so that the preferences are read again for this test's own
  // folder and not for an earlier one.
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir_.path().string());
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
  }
  // Runs while dir_ still exists, since the fixture's members are destroyed only after TearDown.
  void TearDown() override { engine::PlayerPrefs::DeleteAll(); }

  // Store plain under key the way the store does, to make odd entries.
  static void StoreRaw(const std::string& key, const Bytes& plain) {
    // The name goes through the same function as in the real setters, so the getters find the
    // entry; only the plaintext is chosen freely.
    engine::PlayerPrefs::SetString(
        CryptPlayerPrefs::GetEncryptBase64Key(key),
        Quorvel::Base64Encode(Quorvel::AesCryptography::Encrypt(plain, build_settings::kPrefsKey,
                                                                 build_settings::kPrefsIv)));
  }
  // Lays each word out with its lowest byte first: 3 becomes 03 00 00 00.
  static Bytes Words(const std::vector<std::uint32_t>& words) {
    Bytes bytes;
    for (std::uint32_t w : words)
      for (int s = 0; s < 32; s += 8) bytes.push_back(static_cast<std::uint8_t>(w >> s));
    return bytes;
  }

  TempFolder dir_{"crypt_prefs"};
};

class StringRoundTripTest : public CryptPlayerPrefsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StringRoundTripTest, ComesBack) {
  CryptPlayerPrefs::SetString("name", GetParam());
  // The default differs from every test value, so an entry that was not found cannot pass for one
  // that came back.
  EXPECT_EQ(CryptPlayerPrefs::GetString("name", "default"), GetParam());
}

// The sixteen-byte text fills a block exactly and so gets a whole block of padding; the Japanese
// one takes 21 bytes in UTF-8, so its length in bytes is not its length in characters.
INSTANTIATE_TEST_SUITE_P(Texts, StringRoundTripTest,
                         ::testing::Values("", "a", "exactly sixteen!", "マッチ棒パズル", std::string(100, 'x')));

class IntRoundTripTest : public CryptPlayerPrefsTest, public ::testing::WithParamInterface<int> {};

TEST_P(IntRoundTripTest, ComesBack) {
  CryptPlayerPrefs::SetInt("count", GetParam());
  EXPECT_EQ(CryptPlayerPrefs::GetInt("count", 12345), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Numbers, IntRoundTripTest,
                         ::testing::Values(0, 1, -1, 256, std::numeric_limits<int>::max(),
                                           std::numeric_limits<int>::min()));

class FloatRoundTripTest : public CryptPlayerPrefsTest, public ::testing::WithParamInterface<float> {};

TEST_P(FloatRoundTripTest, ComesBackBitForBit) {
  CryptPlayerPrefs::SetFloat("volume", GetParam());
  const float back = CryptPlayerPrefs::GetFloat("volume", 9.0f);
  // -0.0f == 0.0f holds, so the comparison below would miss a lost sign. A NaN could not be tested
  // this way, as it never equals itself.
  EXPECT_EQ(std::signbit(back), std::signbit(GetParam()));
  EXPECT_EQ(back, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Numbers, FloatRoundTripTest,
                         ::testing::Values(0.0f, -0.0f, 0.1f, -1234.5f, std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::denorm_min(),
                                           std::numeric_limits<float>::infinity()));

TEST_F(CryptPlayerPrefsTest, BooleansComeBackAndAbsentEntriesGiveTheDefault) {
  CryptPlayerPrefs::SetBool("on", true);
  CryptPlayerPrefs::SetBool("off", false);
  // Each default is the opposite of the stored value, so falling back to it would fail the test.
  EXPECT_TRUE(CryptPlayerPrefs::GetBool("on", false));
  EXPECT_FALSE(CryptPlayerPrefs::GetBool("off", true));
  EXPECT_TRUE(CryptPlayerPrefs::GetBool("absent", true));
  EXPECT_EQ(CryptPlayerPrefs::GetInt("absent", 7), 7);
  EXPECT_EQ(CryptPlayerPrefs::GetFloat("absent", 7.5f), 7.5f);
  EXPECT_EQ(CryptPlayerPrefs::GetString("absent", "unchanged"), "unchanged");
}

// The count is what keeps the zero tail out of the result. The three ints and their count fill 16
// bytes, padding makes that 32, and eight words come back, of which only the three after the count
// belong to the array.
TEST_F(CryptPlayerPrefsTest, ArraysComeBack) {
  CryptPlayerPrefs::SetIntArray("ints", {5, -2, 2147483647});
  CryptPlayerPrefs::SetFloatArray("floats", {0.5f, -1.25f, 3.0f, 1e-20f});
  CryptPlayerPrefs::SetBoolArray("bools", {true, false, true});
  EXPECT_EQ(CryptPlayerPrefs::GetIntArray("ints", 1, 0), (std::vector<int>{5, -2, 2147483647}));
  EXPECT_EQ(CryptPlayerPrefs::GetFloatArray("floats", 1, 0), (std::vector<float>{0.5f, -1.25f, 3.0f, 1e-20f}));
  EXPECT_EQ(CryptPlayerPrefs::GetBoolArray("bools", 1, false), (std::vector<bool>{true, false, true}));
}

// An entry with count 0 is still an entry. The defaults ask for three elements, so treating it as
// absent would give a filled array.
TEST_F(CryptPlayerPrefsTest, EmptyArraysComeBackEmptyNotAsTheDefault) {
  CryptPlayerPrefs::SetIntArray("ints", {});
  CryptPlayerPrefs::SetFloatArray("floats", {});
  CryptPlayerPrefs::SetBoolArray("bools", {});
  EXPECT_TRUE(CryptPlayerPrefs::GetIntArray("ints", 3, 9).empty());
  EXPECT_TRUE(CryptPlayerPrefs::GetFloatArray("floats", 3, 9).empty());
  EXPECT_TRUE(CryptPlayerPrefs::GetBoolArray("bools", 3, true).empty());
}

TEST_F(CryptPlayerPrefsTest, AbsentArraysAreTheDefaultFilled) {
  EXPECT_EQ(CryptPlayerPrefs::GetIntArray("absent", 3, 9), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(CryptPlayerPrefs::GetFloatArray("absent", 2, 0.5f), (std::vector<float>{0.5f, 0.5f}));
  EXPECT_EQ(CryptPlayerPrefs::GetBoolArray("absent", 2, true), (std::vector<bool>{true, true}));
  // The second argument is the length of the default array, and a negative one is refused.
  EXPECT_THROW(CryptPlayerPrefs::GetIntArray("absent", -1, 0), std::invalid_argument);
}

// A text's own trailing NULs look the same as the zeros that decryption leaves in place of the
// padding, so reading drops both.
TEST_F(CryptPlayerPrefsTest, TrailingNulsOfATextAreLost) {
  // The explicit length keeps the two NULs; without it the string would end at "abc".
  CryptPlayerPrefs::SetString("name", std::string("abc\0\0", 5));
  EXPECT_EQ(CryptPlayerPrefs::GetString("name", ""), "abc");
}

TEST_F(CryptPlayerPrefsTest, NeitherNameNorValueCanBeReadInTheStore) {
  CryptPlayerPrefs::SetString("playerName", "Hanako");
  const std::string name = CryptPlayerPrefs::GetEncryptBase64Key("playerName");
  // Encrypting a name must give the same result each time, or a later read could not find the
  // entry.
  EXPECT_EQ(name, CryptPlayerPrefs::GetEncryptBase64Key("playerName"));
  EXPECT_NE(name, CryptPlayerPrefs::GetEncryptBase64Key("playerName2"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("playerName"));
  ASSERT_TRUE(engine::PlayerPrefs::HasKey(name));
  const std::string stored = engine::PlayerPrefs::GetString(name, "");
  EXPECT_EQ(stored.find("Hanako"), std::string::npos);

  // The preference pair, not the text tables' pair, opens it.
  const Bytes plain = Quorvel::AesCryptography::Decrypt(Quorvel::Base64Decode(stored), build_settings::kPrefsKey,
                                                         build_settings::kPrefsIv);
  // Only the first six bytes are compared, because the other ten of the block are zeros.
  EXPECT_EQ(std::string(plain.begin(), plain.begin() + 6), "Hanako");
  EXPECT_STRNE(build_settings::kPrefsKey, build_settings::kTextKey);
}

TEST_F(CryptPlayerPrefsTest, ArrayReadsEveryDecryptedWordIncludingTheZeroTail) {
  // Word 0 says 3, but only one element was written: the next two come from
  // the zero tail of the decrypted block.
  StoreRaw("ints", Words({3, 42}));
  // Two words encrypt to one block, so four come back: the count and three elements. A count of 3
  // is the largest that still fits.
  EXPECT_EQ(CryptPlayerPrefs::GetIntArray("ints", 0, 0), (std::vector<int>{42, 0, 0}));
}

// In float arrays the count is itself stored as a float. 2.75 becomes 2, so 3.5 stays unread;
// rounding to 3 would have included it.
TEST_F(CryptPlayerPrefsTest, FloatArrayCountDropsItsFraction) {
  StoreRaw("floats", Words({std::bit_cast<std::uint32_t>(2.75f), std::bit_cast<std::uint32_t>(1.5f),
                            std::bit_cast<std::uint32_t>(2.5f), std::bit_cast<std::uint32_t>(3.5f)}));
  EXPECT_EQ(CryptPlayerPrefs::GetFloatArray("floats", 0, 0), (std::vector<float>{1.5f, 2.5f}));
}

struct BadEntryCase {
  const char* name;
  std::vector<std::uint32_t> words;
  // Chooses the getter, and with it whether word 0 is read as an int or as the bits of a float.
  bool asFloat;
};

class BadArrayEntryTest : public CryptPlayerPrefsTest, public ::testing::WithParamInterface<BadEntryCase> {};

// The limit is the number of words that came back after the count, zero tail included, and not the
// number that was written.
TEST_P(BadArrayEntryTest, CountBeyondTheStoredWordsThrows) {
  StoreRaw("array", Words(GetParam().words));
  if (GetParam().asFloat) {
    EXPECT_THROW(CryptPlayerPrefs::GetFloatArray("array", 0, 0), std::out_of_range);
  } else {
    EXPECT_THROW(CryptPlayerPrefs::GetIntArray("array", 0, 0), std::out_of_range);
  }
}

// 8 is one more than the seven words available, and 0xFFFFFFFF reads as -1. The single float word
// comes back as four words, so a count of 4 is again one too many. NaN and 1e30 have no int value,
// and converting them would be undefined, so they must be refused while still floats.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadArrayEntryTest,
    // Four words encrypt to two blocks, so eight words come back: seven after the count.
    ::testing::Values(BadEntryCase{"IntCountPastTheBlocks", {8, 1, 2, 3}, false},
                      BadEntryCase{"NegativeIntCount", {0xFFFFFFFFu}, false},
                      BadEntryCase{"FloatCountPastTheBlock", {std::bit_cast<std::uint32_t>(4.0f)}, true},
                      BadEntryCase{"FloatCountNotANumber", {0x7FC00000u}, true},
                      BadEntryCase{"FloatCountHuge", {std::bit_cast<std::uint32_t>(1e30f)}, true}),
    [](const ::testing::TestParamInfo<BadEntryCase>& info) { return info.param.name; });

// Each layer reports its own error, and the getter passes it on without falling back to the
// default. The first text has a space and '!', which Base64 does not allow; "AAAA" is valid Base64
// but decodes to three bytes, which is no whole AES block.
TEST_F(CryptPlayerPrefsTest, EntriesThatAreNotBase64OrDoNotDecryptThrow) {
  engine::PlayerPrefs::SetString(CryptPlayerPrefs::GetEncryptBase64Key("edited"), "plain text!");
  EXPECT_THROW(CryptPlayerPrefs::GetString("edited", ""), Quorvel::Base64Error);
  engine::PlayerPrefs::SetString(CryptPlayerPrefs::GetEncryptBase64Key("short"), "AAAA");
  EXPECT_THROW(CryptPlayerPrefs::GetInt("short", 0), Quorvel::CryptographicError);
}

}  // namespace
