// Any text as the game-services state file: refused with its error or read,
// and what was read is written and read back to the same state.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services/game_services_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  services::GameServicesState state;
  try {
    state = services::ParseStateFile(text);
  } catch (const services::GameServicesStateError&) {
    return 0;
  }
  if (!(services::ParseStateFile(services::StateFileText(state)) == state)) __builtin_trap();
  return 0;
}
