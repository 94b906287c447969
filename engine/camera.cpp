/*
 * Maps between window pixels and world units through the letterboxed picture area, so both
 * directions agree.
 */
#include "engine/camera.h"

#include <algorithm>

namespace engine {

Viewport Camera::Letterbox(int windowW, int windowH) {
  Viewport v;
  v.h = windowH;
  // Full height is tried first: 1920x1080 gives 607.5, rounded to 608 wide, with x = 656.
  v.w = static_cast<int>(windowH * kAspect + 0.5f);
  if (v.w > windowW) {
    v.w = windowW;
    v.h = static_cast<int>(windowW / kAspect + 0.5f);
  }
  v.x = (windowW - v.w) / 2;
  v.y = (windowH - v.h) / 2;
  return v;
}

Vec3 Camera::ScreenToWorld(float px, float py, int windowW, int windowH) {
  const Viewport v = Letterbox(windowW, windowH);
  // The minimum of 1 avoids dividing by zero in a window without height.
  const float scale = kHeight / std::max(1, v.h);
  return {(px - v.x - v.w / 2.0f) * scale, -(py - v.y - v.h / 2.0f) * scale, 0};
}

Vec3 Camera::WorldToScreen(const Vec3& world, int windowW, int windowH) {
  const Viewport v = Letterbox(windowW, windowH);
  const float scale = v.h / kHeight;
  return {v.x + v.w / 2.0f + world.x * scale, v.y + v.h / 2.0f - world.y * scale, 0};
}

}  // namespace engine
