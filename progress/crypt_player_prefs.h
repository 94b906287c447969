#pragma once

#include <string>
#include <vector>

namespace Quorvel {

// Typed values in the engine's preference store with both the entry name and
// the value AES-encrypted and Base64-encoded, so neither can be read or
// edited in the preference file.
class CryptPlayerPrefs {
 public:
  // The AES key and vector of the preference store, from the build settings.
  static const char* const CryptKey;
  static const char* const CryptIV;

  // Return the name the entry of key is stored under (the same every time).
  static std::string GetEncryptBase64Key(const std::string& key);

  static void SetString(const std::string& key, const std::string& value);
  // Return the text stored under key with its trailing NULs cut off, or
  // defaultValue when there is none; throws when the entry does not decrypt.
  static std::string GetString(const std::string& key, const std::string& defaultValue);

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue);

  static void SetIntArray(const std::string& key, const std::vector<int>& value);
  // Return the stored array, or defaultSize copies of defaultValue when
  // there is none; throws when the stored count exceeds the stored words.
  static std::vector<int> GetIntArray(const std::string& key, int defaultSize, int defaultValue);
  static void SetFloatArray(const std::string& key, const std::vector<float>& value);
  static std::vector<float> GetFloatArray(const std::string& key, int defaultSize, float defaultValue);
  static void SetBoolArray(const std::string& key, const std::vector<bool>& value);
  static std::vector<bool> GetBoolArray(const std::string& key, int defaultSize, bool defaultValue);
};

}  // namespace Quorvel
