// Any bytes as the game's command line (arguments split at NUL bytes): the
// options are understood or refused with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/launch_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  const platform_sdl::ParsedOptions parsed = platform_sdl::ParseLaunchOptions(args);
  if (!parsed.ok() && parsed.error.empty()) __builtin_trap();
  return 0;
}
