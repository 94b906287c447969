// Any bytes as an encrypted text table: decryption fails cleanly or gives
// text, which parses as JSON or is refused.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_reading.h"
#include "progress/localization_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::string text = progress::LocalizationManager::DecryptLocalizeFile(Quorvel::Bytes(data, data + size));
    (void)engine::ParseBoundedJson(text);
  } catch (const std::exception&) {
  }
  return 0;
}
