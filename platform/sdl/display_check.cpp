/*
 * Turns the started driver's name and the user's own choice of drivers into a refusal message, or
 * an empty string when the run may go on.
 */
#include "platform/sdl/display_check.h"

#include <strings.h>

namespace platform_sdl {

std::string RefusedVideoDriver(const char* driver, const char* chosen) {
  if (!driver) return "no video driver started";
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return {};
  // SDL matches SDL_VIDEODRIVER's names without regard to case, and it may list several.
  if (chosen) {
    std::string list = chosen;
    // With "x11,dummy" the names are cut at 0 to 3 and 4 to 9; from then becomes 10, past the size
    // of 9, which ends the loop.
    for (std::size_t from = 0; from <= list.size();) {
      const std::size_t comma = std::min(list.find(',', from), list.size());
      if (strcasecmp(list.substr(from, comma - from).c_str(), driver) == 0) return {};
      from = comma + 1;
    }
  }
  return "no display to show the game on (SDL found only its \"" + name +
         "\" video driver, which draws nowhere): start it on a desktop, where DISPLAY or WAYLAND_DISPLAY is set; "
         "--screenshot and --script run without a display";
}

}  // namespace platform_sdl
