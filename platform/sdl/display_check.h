// A window run needs a display: SDL falls back on drivers that draw nowhere.
#pragma once

#include <string>

namespace platform_sdl {

// Return why a window run must not go on with the video driver SDL started (empty when it
// may): the "offscreen" and "dummy" drivers show nothing, so a game started with no display
// would run unseen, unless the user asked for that driver by name (chosen: the value of
// SDL_VIDEODRIVER, null when unset).
std::string RefusedVideoDriver(const char* driver, const char* chosen);

}  // namespace platform_sdl
