// The game in a window: events in, fixed logical steps, a frame drawn per
// loop, until the game quits or the window is closed.
#pragma once

#include <functional>
#include <optional>

#include "engine/world.h"
#include "platform/sdl/launch_options.h"

namespace platform_sdl {

// Open the window and run the game in it; returns the exit status. start runs
// once the window is open, before the first frame; a status it returns ends
// the run with that status instead.
int RunWindow(engine::World& world, const LaunchOptions& options, const std::function<std::optional<int>()>& start);

}  // namespace platform_sdl
