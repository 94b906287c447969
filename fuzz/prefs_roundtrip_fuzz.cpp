// Any bytes as the preferences file, through what a run does with it: read at start-up, written
// at the end, read at the next start. The second read must take what the first run wrote (never
// set it aside as damaged), and writing it again must give the same file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/application.h"
#include "engine/preferences.h"

namespace {

namespace fs = std::filesystem;

// In memory where the machine has it: every input writes the file twice, each write synced.
const fs::path& DataFolder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path path = base / ("fuzz_prefs_roundtrip_" + std::to_string(::getpid()));
    fs::create_directories(path);
    engine::Application::SetPersistentDataPath(path.string());
    return path;
  }();
  return folder;
}

std::string ReadPrefs() {
  std::ifstream in(DataFolder() / "prefs.json", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Start the store on the file as it is (a probe makes it read), and write it back.
std::string ReadThenWrite() {
  engine::PlayerPrefs::Reload();
  (void)engine::PlayerPrefs::HasKey("probe");
  engine::PlayerPrefs::Save();
  return ReadPrefs();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = DataFolder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  {
    std::ofstream out(folder / "prefs.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string first = ReadThenWrite();
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != "prefs.json") fs::remove_all(entry.path());
  }
  const std::string second = ReadThenWrite();
  if (second != first) __builtin_trap();
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != "prefs.json") __builtin_trap();  // the written file was set aside
  }
  return 0;
}
