/*
 * Checks PlanCopy on small painted surfaces. Painting builds a surface from an alpha function,
 * PlanCopy splits it into an optional opaque inside rectangle and a list of blended ones, and the
 * test then walks over every pixel and counts the rectangles that hold it. A limit on the blended
 * area keeps a plan from passing by simply covering the whole painting.
 */
#include "platform/sdl/copy_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace platform_sdl {
namespace {

// A w x h painting whose alpha at each pixel is alpha(x, y).
SDL_Surface* Painting(int w, int h, const std::function<int(int, int)>& alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
          (static_cast<Uint32>(alpha(x, y)) << 24) | 0x804020u;
  return s;
}

int AlphaOf(const SDL_Surface* s, int x, int y) {
  return static_cast<int>(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24);
}

// Right and bottom edges are exclusive, so touching rectangles share no pixel and one of zero
// width holds nothing. A plan without an inside needs no special case below.
bool Holds(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

TEST(CopyPlan, CopiesEveryPaintedPixelOnceAndLeavesClearAreasOut) {
  struct Case {
    const char* what;
    int w, h;
    std::function<int(int, int)> alpha;
    int minInside;
    bool inside;       // a separate opaque inside is expected
    double maxShare;   // of the painting's area the parts may take at most
  };
  // As minInside this is more than any painting here can offer, so no inside may be split off.
  const int never = std::numeric_limits<int>::max();
  const Case cases[] = {
      {"clear", 40, 30, [](int, int) { return 0; }, 100, false, 0},
      {"one pixel", 40, 30, [](int x, int y) { return x == 17 && y == 9 ? 200 : 0; }, 100, false, 0.001},
      {"a slanting stroke", 60, 90, [](int x, int y) { return std::abs(x - y * 2 / 3) < 4 ? 160 : 0; }, never, false,
       0.6},
      {"two blots in far rows", 50, 200,
       [](int x, int y) { return (y < 10 && x < 10) || (y > 190 && x > 40) ? 255 : 0; }, never, false, 0.1},
      {"a panel with a soft rim", 120, 80,
       [](int x, int y) {
         // The distance to the nearest side. Opaque pixels (edge 5 and up) span 110 x 70 = 7700,
         // painted ones 116 x 76 = 8816, so 1116 of 9600 pixels are left to blend, well under the
         // 0.3 share.
         const int edge = std::min({x, y, 119 - x, 79 - y});
         return edge < 2 ? 0 : edge < 5 ? 90 : 255;
       },
       1000, true, 0.3},
      {"the same panel, its inside too small", 120, 80,
       [](int x, int y) {
         const int edge = std::min({x, y, 119 - x, 79 - y});
         return edge < 2 ? 0 : edge < 5 ? 90 : 255;
       },
       never, false, 1},
  };
  for (const Case& c : cases) {
    SDL_Surface* s = Painting(c.w, c.h, c.alpha);
    const CopyPlan plan = PlanCopy(s, c.minInside);
    EXPECT_EQ(plan.inside.w > 0, c.inside) << c.what;
    long area = 0;
    for (const SDL_Rect& r : plan.blended) {
      EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= c.w && r.y + r.h <= c.h) << c.what;
      area += static_cast<long>(r.w) * r.h;
    }
    // For the single pixel the limit is 0.001 * 1200 = 1.2, so only a 1 x 1 part passes. A share
    // of 0 allows no part at all.
    EXPECT_LE(area, c.maxShare * c.w * c.h) << c.what;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // A painted pixel in no part would be lost, and one in two parts would be blended twice.
        int holders = Holds(plan.inside, x, y) ? 1 : 0;
        for (const SDL_Rect& r : plan.blended) holders += Holds(r, x, y);
        if (AlphaOf(s, x, y) != 0) {
          EXPECT_EQ(holders, 1) << c.what << " at " << x << "," << y;
        } else {
          EXPECT_LE(holders, 1) << c.what << " at " << x << "," << y;
        }
        EXPECT_TRUE(!Holds(plan.inside, x, y) || AlphaOf(s, x, y) == 255) << c.what << ": the inside is opaque";
      }
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace platform_sdl
