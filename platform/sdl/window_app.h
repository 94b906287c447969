// The game in a window: events in, fixed logical steps, a frame drawn per
// loop, until the game quits or the window is closed.
#pragma once

#include "engine/world.h"
#include "platform/sdl/launch_options.h"

namespace platform_sdl {

// Open the window and run the game in it; returns the exit status.
int RunWindow(engine::World& world, const LaunchOptions& options);

}  // namespace platform_sdl
