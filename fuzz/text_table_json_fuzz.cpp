// Any text as the JSON of a text table, encrypted as the packer would: the
// game's table load takes it as a table of texts or refuses it with an error.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/resources.h"
#include "progress/localization_manager.h"

namespace {

void PrepareResourceFolder() {
  static const bool ready = [] {
    const auto root = std::filesystem::temp_directory_path() / ("fuzz_text_table_json_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Localization");
    engine::Resources::SetRoots({root});
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareResourceFolder();
  const Quorvel::Bytes table =
      progress::LocalizationManager::EncryptLocalizeFile(std::string(reinterpret_cast<const char*>(data), size));
  const auto path = engine::Resources::Roots().front() / "Localization" /
                    progress::LocalizationManager::GetLocalizationFileName();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
  }
  progress::LocalizationManager manager;
  try {
    manager.Setup();
  } catch (const std::exception&) {
    if (!manager.dic.empty()) __builtin_trap();
  }
  return 0;
}
