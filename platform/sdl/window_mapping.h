// From where the pointer is on the window to a point of the world. With
// high-DPI displays the window's size (in points, where mouse events are
// reported) and its drawable size (in pixels, where the picture is
// letterboxed) differ.
#pragma once

#include "engine/math.h"

namespace platform_sdl {

struct WindowSize {
  int windowW = 1, windowH = 1;      // points
  int drawableW = 1, drawableH = 1;  // pixels
};

// A mouse position in window points to the world point under it.
engine::Vec3 WindowPointToWorld(float x, float y, const WindowSize& size);
// A touch position (0..1 across the window) to the world point under it.
engine::Vec3 TouchPointToWorld(float fx, float fy, const WindowSize& size);

}  // namespace platform_sdl
