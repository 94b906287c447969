/*
 * Keeps preferences in one in-memory JSON object that the accessors reach through Loaded, which
 * reads the file on first use. Setters and deletions change memory only; Save writes the whole
 * object out, and Reload makes the next access read the file again. File errors caught here are
 * logged, not passed on, and the game carries on with what is in memory.
 */
#include "engine/preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/data_folder_lock.h"
#include "engine/durable_file.h"
#include "engine/json_reading.h"
#include "engine/log.h"
#include "engine/small_file.h"

namespace engine {
namespace {

struct Store {
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
};

std::filesystem::path FilePath() { return std::filesystem::path(Application::PersistentDataPath()) / "prefs.json"; }

// The file that nobody could read is kept for whoever wants to look at it;
// the game goes on with no preferences, as on a first start.
void SetAsideUnreadable(const std::string& path, const std::string& why) {
  try {
    const std::string aside = SetAside(path, "bad");
    Log::Warn("preferences file " + path + " " + why + "; starting empty, the old file is kept as " + aside);
  } catch (const FileWriteError& error) {
    Log::Warn("preferences file " + path + " " + why + "; starting empty (" + error.what() + ")");
  }
}

Store& Loaded() {
  static Store store;
  if (!store.loaded) {
    // Set before reading, so a failed read is not repeated on each access; only Reload brings
    // another try.
    store.loaded = true;
    store.values = nlohmann::json::object();
    const std::string path = FilePath().string();
    // Writes cut short by a kill leave their temporaries.
    DataFolderLock::RemoveLeftoversOf(path);
    try {
      // A missing file is a normal first start: no warning, nothing set aside.
      if (KindOf(path) == FileCalls::Kind::Missing) return store;
      auto parsed = ParseBoundedJson(ReadSmallFile(path, PlayerPrefs::kMaxFileBytes));
      if (parsed.is_object()) store.values = std::move(parsed);
      else SetAsideUnreadable(path, "is not a JSON object (or nests too deep)");
    } catch (const FileReadError& error) {
      SetAsideUnreadable(path, std::string("cannot be read (") + error.what() + ")");
    } catch (const FileWriteError& error) {
      Log::Warn("preferences file " + path + " cannot be looked at (" + error.what() + "); starting empty");
    }
  }
  return store;
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  // A value of another type counts as absent: a key stored with SetInt returns the fallback here.
  return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Loaded().values[key] = value; }
int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  // A 3 stored by SetFloat is kept as 3.0, not an integer, and yields the fallback.
  return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Loaded().values[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  // Integers pass too: a 3 stored by SetInt reads back as 3.0.
  return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}
bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }
void PlayerPrefs::DeleteAll() { Loaded().values = nlohmann::json::object(); }

void PlayerPrefs::Save() {
  const auto path = FilePath();
  try {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw a
    // JSON error that the catch below does not take.
    WriteFileDurably(path.string(), Loaded().values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const FileWriteError& error) {
    Log::Error(std::string("could not save preferences: ") + error.what());
  }
}

// Clears the flag only; unsaved changes are lost at the next access. After the data folder
// changes, call this before Save, which would otherwise write the old values to the new path.
void PlayerPrefs::Reload() { Loaded().loaded = false; }

}  // namespace engine
