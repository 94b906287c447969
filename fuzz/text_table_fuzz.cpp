// Any bytes as an encrypted text table: decryption fails cleanly or gives
// text, which parses as JSON or is refused.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "progress/localization_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::string text = progress::LocalizationManager::DecryptLocalizeFile(Quorvel::Bytes(data, data + size));
    (void)nlohmann::json::parse(text, nullptr, false);
  } catch (const std::exception&) {
  }
  return 0;
}
