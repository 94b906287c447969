/*
 * Stores typed values as encrypted text under encrypted names. A setter turns its value into
 * bytes, numbers as 32-bit words with the lowest byte first, and Seal encrypts and encodes them; a
 * getter looks up the same sealed name, undoes the steps with Open and reads the words back.
 * Arrays keep their element count in word 0, because the decrypted bytes carry zeros after the
 * data. No type is stored, so an entry has to be read with the getter that matches its setter.
 */
#include "progress/crypt_player_prefs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "build_settings.h"
#include "engine/preferences.h"
#include "progress/aes_cryptography.h"
#include "progress/base64.h"

namespace Quorvel {
namespace {

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The same key and vector each time make equal input give equal text; entry names depend on that
// to be found again.
std::string Seal(const Bytes& plain) {
  return Base64Encode(AesCryptography::Encrypt(plain, CryptPlayerPrefs::CryptKey, CryptPlayerPrefs::CryptIV));
}

Bytes Open(const std::string& stored) {
  return AesCryptography::Decrypt(Base64Decode(stored), CryptPlayerPrefs::CryptKey, CryptPlayerPrefs::CryptIV);
}

void AppendWord(Bytes& bytes, std::uint32_t word) {
  // 513 is written as 1, 2, 0, 0, whatever the machine's own byte order; WordAt reads it back in
  // the same order.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

std::uint32_t WordAt(const Bytes& bytes, std::size_t index) {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = (word << 8) | bytes[index * 4 + static_cast<std::size_t>(i)];
  return word;
}

// The stored entry of key, or nothing (the empty text) when there is none.
std::string StoredEntry(const std::string& key) {
  // A sealed value is never empty, since even no data gives a padded block, so the empty text can
  // stand for a missing entry.
  return engine::PlayerPrefs::GetString(CryptPlayerPrefs::GetEncryptBase64Key(key), "");
}

void StoreWords(const std::string& key, const std::vector<std::uint32_t>& words) {
  Bytes plain;
  for (std::uint32_t word : words) AppendWord(plain, word);
  engine::PlayerPrefs::SetString(CryptPlayerPrefs::GetEncryptBase64Key(key), Seal(plain));
}

// Words 1..count of the decrypted entry; throws when count is more than
// the entry holds.
std::vector<std::uint32_t> CountedWords(const Bytes& plain, long long count) {
  // Decrypted data is at least 16 bytes long, so this cannot go below 3. Zero-filled words count
  // as available too: two elements and their count take 12 bytes, come back as 16 and leave 3
  // available.
  const std::size_t available = plain.size() / 4 - 1;
  if (count < 0 || static_cast<unsigned long long>(count) > available) {
    throw std::out_of_range("stored array count " + std::to_string(count) + " exceeds the " +
                            std::to_string(available) + " words stored");
  }
  std::vector<std::uint32_t> words;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) words.push_back(WordAt(plain, i));
  return words;
}

// 3.7 gives 3 and -0.5 gives 0. NaN and infinities are refused before the cast, whose result would
// be undefined for them; 2147483648 is one more than the largest int.
long long FloatCount(float word) {
  // Cut off the fraction; a count no int can hold is as wrong as one too large.
  if (!std::isfinite(word) || word <= -1.0f || word >= 2147483648.0f) {
    throw std::out_of_range("stored array count " + std::to_string(word) + " is not a count");
  }
  return static_cast<long long>(word);
}

std::size_t DefaultSize(int defaultSize) {
  // Checked before the cast, which would turn -1 into an enormous size.
  if (defaultSize < 0) throw std::invalid_argument("array size " + std::to_string(defaultSize) + " is negative");
  return static_cast<std::size_t>(defaultSize);
}

}  // namespace

// A change of key or vector changes the entry names too, so older entries then read as missing,
// not as errors.
const char* const CryptPlayerPrefs::CryptKey = build_settings::kPrefsKey;
const char* const CryptPlayerPrefs::CryptIV = build_settings::kPrefsIv;

std::string CryptPlayerPrefs::GetEncryptBase64Key(const std::string& key) { return Seal(TextBytes(key)); }

void CryptPlayerPrefs::SetString(const std::string& key, const std::string& value) {
  engine::PlayerPrefs::SetString(GetEncryptBase64Key(key), Seal(TextBytes(value)));
}

std::string CryptPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string stored = engine::PlayerPrefs::GetString(GetEncryptBase64Key(key), defaultValue);
  // The default passes through the store unencrypted, so getting it back means there is nothing to
  // open.
  if (stored == defaultValue) return defaultValue;
  const Bytes plain = Open(stored);
  std::string text(plain.begin(), plain.end());
  // Decrypt fills up with zeros: "abc" comes back as 16 bytes and is cut to 3. If there is nothing
  // but zeros, the result is empty.
  const std::size_t end = text.find_last_not_of('\0');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

void CryptPlayerPrefs::SetInt(const std::string& key, int value) {
  StoreWords(key, {static_cast<std::uint32_t>(value)});
}

int CryptPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const std::string stored = StoredEntry(key);
  if (stored.empty()) return defaultValue;
  return static_cast<int>(WordAt(Open(stored), 0));
}

void CryptPlayerPrefs::SetFloat(const std::string& key, float value) {
  StoreWords(key, {std::bit_cast<std::uint32_t>(value)});
}

float CryptPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const std::string stored = StoredEntry(key);
  if (stored.empty()) return defaultValue;
  return std::bit_cast<float>(WordAt(Open(stored), 0));
}

void CryptPlayerPrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool CryptPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
  // Only 1 counts as true; another number stored by SetInt reads as false.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void CryptPlayerPrefs::SetIntArray(const std::string& key, const std::vector<int>& value) {
  std::vector<std::uint32_t> words{static_cast<std::uint32_t>(value.size())};
  for (int element : value) words.push_back(static_cast<std::uint32_t>(element));
  StoreWords(key, words);
}

std::vector<int> CryptPlayerPrefs::GetIntArray(const std::string& key, int defaultSize, int defaultValue) {
  const std::string stored = StoredEntry(key);
  if (stored.empty()) return std::vector<int>(DefaultSize(defaultSize), defaultValue);
  const Bytes plain = Open(stored);
  // Signed, so that a count with the top bit set turns negative and CountedWords refuses it.
  const auto count = static_cast<std::int32_t>(WordAt(plain, 0));
  std::vector<int> array;
  for (std::uint32_t word : CountedWords(plain, count)) array.push_back(static_cast<int>(word));
  return array;
}

void CryptPlayerPrefs::SetFloatArray(const std::string& key, const std::vector<float>& value) {
  // The count is stored as a float here, unlike in SetIntArray: 2 becomes 0x40000000, which
  // GetIntArray would take for 1073741824 elements.
  std::vector<std::uint32_t> words{std::bit_cast<std::uint32_t>(static_cast<float>(value.size()))};
  for (float element : value) words.push_back(std::bit_cast<std::uint32_t>(element));
  StoreWords(key, words);
}

std::vector<float> CryptPlayerPrefs::GetFloatArray(const std::string& key, int defaultSize, float defaultValue) {
  const std::string stored = StoredEntry(key);
  if (stored.empty()) return std::vector<float>(DefaultSize(defaultSize), defaultValue);
  const Bytes plain = Open(stored);
  std::vector<float> array;
  for (std::uint32_t word : CountedWords(plain, FloatCount(std::bit_cast<float>(WordAt(plain, 0))))) {
    array.push_back(std::bit_cast<float>(word));
  }
  return array;
}

void CryptPlayerPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& value) {
  std::vector<int> ints;
  for (bool element : value) ints.push_back(element ? 1 : 0);
  // Shares the integer layout, so each element takes a whole word and GetBoolArray can read
  // through GetIntArray.
  SetIntArray(key, ints);
}

std::vector<bool> CryptPlayerPrefs::GetBoolArray(const std::string& key, int defaultSize, bool defaultValue) {
  std::vector<bool> array;
  for (int element : GetIntArray(key, defaultSize, defaultValue ? 1 : 0)) array.push_back(element == 1);
  return array;
}

}  // namespace Quorvel
