// The one world camera: orthographic, 10 units tall (y from -5 to 5), 9:16
// portrait, origin at the centre. The window letterboxes it.
#pragma once

#include "engine/math.h"

namespace engine {

struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;  // pixels of the window the picture fills
};

class Camera {
 public:
  static constexpr float kHeight = 10.0f;
  static constexpr float kAspect = 9.0f / 16.0f;
  static constexpr float kWidth = kHeight * kAspect;

  // The largest 9:16 area centred in a window of the given size.
  static Viewport Letterbox(int windowW, int windowH);
  // A window pixel to a world point (points outside the picture still map).
  static Vec3 ScreenToWorld(float px, float py, int windowW, int windowH);
  // A world point to window pixels.
  static Vec3 WorldToScreen(const Vec3& world, int windowW, int windowH);
};

}  // namespace engine
