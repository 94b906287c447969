// The screenshot mode: the game rendered by the software renderer into a
// picture in memory, with no window and no display, then saved as a PNG.
#pragma once

#include <string>

#include "engine/world.h"

namespace platform_sdl {

inline constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

// Step world frames times, drawing each frame into a width x height
// picture, and write the last one to path. False (with error) on failure.
bool RenderScreenshot(engine::World& world, int frames, const std::string& path, std::string& error,
                      int width = kDefaultWidth, int height = kDefaultHeight);

}  // namespace platform_sdl
