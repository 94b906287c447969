// Any text as the configuration asset: read or refused with an error.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "framework/config/app_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Quorvel::AppConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
  }
  return 0;
}
