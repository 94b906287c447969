// Whether the machine has a graphics device an accelerated renderer could
// drive, looked up without loading any graphics library: where there is
// none, OpenGL would be a software rasteriser (loading LLVM and a driver
// into the game, tens of megabytes and milliseconds) only to be thrown away
// for SDL's own software renderer.
#pragma once

#include <filesystem>

namespace platform_sdl {

// Return true when devices holds a DRM node (card* or renderD*).
bool HasGpuDevice(const std::filesystem::path& devices = "/dev/dri");

}  // namespace platform_sdl
