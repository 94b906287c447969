#include "engine/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/application.h"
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
  const std::string tmp = path.string() + ".tmp";
  const std::string text = Loaded().values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // Temporary file, every byte checked, flushed to disk, then renamed over:
  // an interruption leaves the old preferences or the new ones.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("could not save preferences to " + path.string() + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
  }
}

void PlayerPrefs::Reload() { Loaded().loaded = false; }

}  // namespace engine
