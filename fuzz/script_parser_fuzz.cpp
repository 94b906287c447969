// Any bytes as a play script (matchstick --script FILE): every line understood or the first one
// that is not named with why, never a crash; what is understood stays within the script's limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdl/script_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const platform_sdl::ParsedScript script = platform_sdl::ParseScript(text);
  if (!script.ok()) {
    if (script.error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
  }
  int previous = 0;
  for (const platform_sdl::ScriptCommand& c : script.commands) {
    if (c.line <= previous) __builtin_trap();
    previous = c.line;
    if (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > platform_sdl::kLongestWait) __builtin_trap();
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) __builtin_trap();
  }
  return 0;
}
