/*
 * Scales a mouse or touch position to drawable pixels, which the engine's camera turns into a
 * world point.
 */
#include "platform/sdl/window_mapping.h"

#include <algorithm>

#include "engine/camera.h"

namespace platform_sdl {

engine::Vec3 WindowPointToWorld(float x, float y, const WindowSize& s) {
  // The divisor is at least 1, so a zero-sized window cannot divide by zero.
  const float toPixelsX = static_cast<float>(s.drawableW) / std::max(1, s.windowW);
  const float toPixelsY = static_cast<float>(s.drawableH) / std::max(1, s.windowH);
  return engine::Camera::ScreenToWorld(x * toPixelsX, y * toPixelsY, s.drawableW, s.drawableH);
}

engine::Vec3 TouchPointToWorld(float fx, float fy, const WindowSize& s) {
  return engine::Camera::ScreenToWorld(fx * s.drawableW, fy * s.drawableH, s.drawableW, s.drawableH);
}

}  // namespace platform_sdl
