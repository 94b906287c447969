/*
 * Checks how mouse points and touch fractions become world points. The origin is the centre of the
 * picture, y points up and ten units fill its height, so in a window 960 points high one unit is
 * 96 points.
 */
#include "platform/sdl/window_mapping.h"

#include <gtest/gtest.h>

namespace platform_sdl {
namespace {

TEST(WindowMapping, MousePointsLandOnTheSameWorldPointAtAnyPixelDensity) {
  struct Case {
    const char* what;
    WindowSize size;
    float x, y;  // window points
    engine::Vec3 world;
  };
  // The sizes are window points first, then pixels. Half the picture is 270 / 96 = 2.8125 units.
  // In the 1000-point window each bar takes (1000 - 540) / 2 = 230 points, and a point inside a
  // bar maps beyond the picture's edge without being clamped.
  const Case cases[] = {
      {"centre", {540, 960, 540, 960}, 270, 480, {0, 0}},
      {"top edge", {540, 960, 540, 960}, 270, 0, {0, 5}},
      {"centre, double density", {540, 960, 1080, 1920}, 270, 480, {0, 0}},
      {"bottom right, double density", {540, 960, 1080, 1920}, 540, 960, {2.8125f, -5}},
      // A wide window shows bars at the sides; the picture is 540 points wide.
      {"left edge of a letterboxed picture", {1000, 960, 2000, 1920}, 230, 480, {-2.8125f, 0}},
      {"in the left bar", {1000, 960, 2000, 1920}, 0, 480, {-2.8125f - 230 * 10.0f / 960, 0}},
  };
  for (const Case& c : cases) {
    const engine::Vec3 p = WindowPointToWorld(c.x, c.y, c.size);
    EXPECT_NEAR(p.x, c.world.x, 1e-3) << c.what;
    EXPECT_NEAR(p.y, c.world.y, 1e-3) << c.what;
  }
}

TEST(WindowMapping, TouchesAreFractionsOfTheWindow) {
  const WindowSize size{540, 960, 1080, 1920};
  const engine::Vec3 centre = TouchPointToWorld(0.5f, 0.5f, size);
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  const engine::Vec3 topLeft = TouchPointToWorld(0, 0, size);
  EXPECT_NEAR(topLeft.x, -2.8125f, 1e-3);
  EXPECT_NEAR(topLeft.y, 5, 1e-3);
}

}  // namespace
}  // namespace platform_sdl
