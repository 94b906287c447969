#include "engine/preferences.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/application.h"
#include "engine/durable_file.h"
#include "engine/log.h"

namespace engine {
namespace {

struct Store {
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
};

std::filesystem::path FilePath() { return std::filesystem::path(Application::PersistentDataPath()) / "prefs.json"; }

Store& Loaded() {
  static Store store;
  if (!store.loaded) {
    store.loaded = true;
    store.values = nlohmann::json::object();
    std::ifstream in(FilePath());
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
      if (parsed.is_object()) store.values = std::move(parsed);
      else Log::Warn("preferences file is not valid; starting empty");
    }
  }
  return store;
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Loaded().values[key] = value; }
int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Loaded().values[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}
bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }
void PlayerPrefs::DeleteAll() { Loaded().values = nlohmann::json::object(); }

void PlayerPrefs::Save() {
  const auto path = FilePath();
  try {
    WriteFileDurably(path.string(), Loaded().values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const FileWriteError& error) {
    Log::Error(std::string("could not save preferences: ") + error.what());
  }
}

void PlayerPrefs::Reload() { Loaded().loaded = false; }

}  // namespace engine
