/*
 * Builds the felt as a fan of 24 triangles around one lighter vertex, with dark vertices just
 * outside the picture's border.
 */
#include "platform/sdl/felt_art.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"

namespace platform_sdl {

Mesh BuildFelt(float pixelsPerUnit) {
  Mesh felt(pixelsPerUnit);
  const float hw = engine::Camera::kWidth / 2, hh = engine::Camera::kHeight / 2;
  const engine::Color centre = Mix(kFeltColour, {1, 1, 1, 1}, 0.06f), edge = Mix(kFeltColour, {0, 0, 0, 1}, 0.35f);
  felt.vertices.push_back({0, 0.6f, centre});
  const int rim = 24;
  for (int i = 0; i < rim; ++i) {
    const float a = 6.2831853f * i / rim;
    // Points on the picture's border, so the corners are the darkest.
    const float cx = std::cos(a), cy = std::sin(a);
    // Stretches the direction to the nearer border. At angle 0 this gives hw, because the 1e-6
    // floor makes the other quotient huge instead of dividing by zero.
    const float k = std::min(hw / std::max(1e-6f, std::fabs(cx)), hh / std::max(1e-6f, std::fabs(cy)));
    felt.vertices.push_back({cx * k * 1.02f, cy * k * 1.02f, edge});
  }
  // The modulo closes the fan: i = 23 gives 0, 24, 1.
  for (int i = 0; i < rim; ++i) felt.indices.insert(felt.indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
  return felt;
}

}  // namespace platform_sdl
