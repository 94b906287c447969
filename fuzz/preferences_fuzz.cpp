// Any bytes as the preferences file: read at start-up or set aside, and every
// value of it read back as plain and as encrypted preferences, never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/application.h"
#include "engine/json_reading.h"
#include "engine/preferences.h"
#include "progress/crypt_player_prefs.h"

namespace {

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("fuzz_preferences_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::Application::SetPersistentDataPath(path.string());
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(DataFolder() / "prefs.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::PlayerPrefs::Reload();
  // The names are only probes: what matters is that each stored value goes through every reader.
  const auto parsed = engine::ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.is_object()) {
    (void)engine::PlayerPrefs::GetString("missing");
    return 0;
  }
  const std::string probe = Quorvel::CryptPlayerPrefs::GetEncryptBase64Key("probe");
  for (const auto& [key, value] : parsed.items()) {
    (void)engine::PlayerPrefs::GetString(key);
    (void)engine::PlayerPrefs::GetInt(key);
    (void)engine::PlayerPrefs::GetFloat(key);
    if (!value.is_string()) continue;
    engine::PlayerPrefs::SetString(probe, value.get<std::string>());
    try {
      (void)Quorvel::CryptPlayerPrefs::GetString("probe", "");
      (void)Quorvel::CryptPlayerPrefs::GetInt("probe", 0);
      (void)Quorvel::CryptPlayerPrefs::GetBool("probe", false);
      (void)Quorvel::CryptPlayerPrefs::GetIntArray("probe", 0, 0);
      (void)Quorvel::CryptPlayerPrefs::GetFloatArray("probe", 0, 0.0f);
    } catch (const std::exception&) {
    }
  }
  return 0;
}
