// The key/value preference store, kept as one small JSON file in the data
// directory ("prefs.json"). Values are held in memory and written by Save.
// A file that cannot be read or is not a JSON object is set aside as
// "prefs.json.bad-YYYYmmdd-HHMMSS" and the store starts empty.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  // A preferences file larger than this is not read (it is set aside).
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Write the store to its file (temporary file, then rename over).
  static void Save();
  // Drop what is in memory and read the file again (after the data
  // directory changed).
  static void Reload();
};

}  // namespace engine
