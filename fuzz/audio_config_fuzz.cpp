// Any text as AudioConfig.json: read or refused with an error naming the fault.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/audio/audio_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)Quorvel::AudioConfig::FromJson(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
