// Any text as a save file: it is refused with SaveFormatError or read; a
// player record found in it is read or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "progress/player.h"
#include "progress/save_data_base.h"
#include "progress/save_format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto dictionary = progress::SaveDataBase::ParseFileText(text);
    for (const auto& [key, value] : dictionary) {
      // Read as the game reads a stored record: within its JSON limits and member cap.
      try {
        progress::Player player;
        progress::from_json(progress::SaveDataBase::ParseStored(key, value), player);
      } catch (const progress::SaveFormatError&) {
      } catch (const nlohmann::json::exception&) {
      }
    }
    progress::SaveDataBase::FileText(dictionary);
  } catch (const progress::SaveFormatError&) {
  }
  return 0;
}
