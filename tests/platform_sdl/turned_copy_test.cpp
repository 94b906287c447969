#include "platform/sdl/turned_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform_sdl {
namespace {

// A stick of 14 x 70 pixels with a soft edge and a darker head, in a
// transparent margin of 3, as the art cache paints a match.
SDL_Surface* Stick() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 76, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0);
  for (int y = 3; y < 73; ++y)
    for (int x = 3; x < 17; ++x) {
      const int edge = std::min({x - 3, 16 - x, y - 3, 72 - y});
      const Uint32 a = edge == 0 ? 110 : 255;
      const Uint32 r = y < 14 ? 140 : 230, g = y < 14 ? 40 : 190, b = y < 14 ? 30 : 120 + x * 4;
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  return s;
}

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 160, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Canvas() {
    SDL_SetRenderDrawColor(renderer, 30, 90, 50, 255);
    SDL_RenderClear(renderer);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4; }
};

// Our turned copy, blended over the felt, looks as SDL's own turned copy of
// the same picture does: the same place, the same smoothing, at any angle,
// mirrored or not, and a box cut by a clip turns only the part inside.
TEST(TurnedCopy, LooksAsSdlsTurnedCopyAtEveryAngle) {
  SDL_Surface* stick = Stick();
  SDL_Surface* mirrored = Stick();
  for (int y = 0; y < stick->h; ++y)
    std::memcpy(static_cast<Uint8*>(mirrored->pixels) + y * mirrored->pitch,
                static_cast<const Uint8*>(stick->pixels) + (stick->h - 1 - y) * stick->pitch,
                static_cast<std::size_t>(stick->w) * 4);
  for (double degrees : {0.0, 0.4, 17.0, 45.0, 90.0, 133.3, 200.0, 271.7, -30.0})
    for (bool flipped : {false, true}) {
      Canvas ours, theirs;
      // SDL places its copy at whole pixels: so is this one.
      const Turn turn{10, 38, 81, 77, degrees, flipped};
      // SDL's, of the picture mirrored beforehand (its own mirroring samples
      // one pixel off), about the same middle.
      SDL_Texture* texture = SDL_CreateTextureFromSurface(theirs.renderer, flipped ? mirrored : stick);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      const SDL_FRect dst{turn.atX - turn.pivotX, turn.atY - turn.pivotY, 20, 76};
      const SDL_FPoint pivot{turn.pivotX, turn.pivotY};
      SDL_RenderCopyExF(theirs.renderer, texture, nullptr, &dst, degrees, &pivot, SDL_FLIP_NONE);
      SDL_RenderPresent(theirs.renderer);
      SDL_DestroyTexture(texture);
      // Ours, in two halves of its box as two clips would cut it.
      const SDL_Rect box = TurnedBox(20, 76, turn);
      SDL_Texture* turned = SDL_CreateTexture(ours.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                              box.w, box.h);
      SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
      const int half = box.h / 2;
      for (SDL_Rect part : {SDL_Rect{box.x, box.y, box.w, half}, SDL_Rect{box.x, box.y + half, box.w, box.h - half}}) {
        const SDL_Rect area{0, 0, part.w, part.h};
        void* pixels = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(turned, &area, &pixels, &pitch), 0);
        TurnPixels(stick, turn, part, static_cast<Uint32*>(pixels), pitch);
        SDL_UnlockTexture(turned);
        SDL_RenderCopy(ours.renderer, turned, &area, &part);
      }
      SDL_RenderPresent(ours.renderer);
      SDL_DestroyTexture(turned);

      long sum = 0, far = 0, stickPixels = 0;
      for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
          const Uint8 *a = ours.At(x, y), *b = theirs.At(x, y);
          const int d = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
          sum += d;
          far += d > 24;
          stickPixels += b[1] != 90;
        }
      EXPECT_GT(stickPixels, 800) << degrees << (flipped ? " flipped" : "");
      EXPECT_LT(static_cast<double>(sum) / (160 * 160), 0.5) << degrees << (flipped ? " flipped" : "");
      EXPECT_LT(far, stickPixels / 50) << degrees << (flipped ? " flipped" : "");
    }
  SDL_FreeSurface(stick);
  SDL_FreeSurface(mirrored);
}

}  // namespace
}  // namespace platform_sdl
