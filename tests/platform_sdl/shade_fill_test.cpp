#include "platform/sdl/shade_fill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace platform_sdl {
namespace {

// Over any pixels, in the window's format and in a picture's with alpha, the
// hand blend gives byte for byte what SDL's software renderer gives for the
// same translucent fill, at every kind of alpha, to the odd pixels at a
// row's end; a format it does not know is left to SDL.
TEST(BlendFill, GivesThePixelsOfSdlsOwnTranslucentFill) {
  std::mt19937 random(7);
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (Uint8 alpha : {0, 1, 77, 128, 230, 254, 255})
      for (SDL_Rect rect : {SDL_Rect{0, 0, 37, 23}, SDL_Rect{3, 5, 30, 11}, SDL_Rect{36, 22, 1, 1}}) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format);
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format);
        for (int y = 0; y < ours->h; ++y)
          for (int x = 0; x < ours->w; ++x)
            static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] = static_cast<Uint32>(random());
        std::memcpy(theirs->pixels, ours->pixels, static_cast<std::size_t>(ours->pitch) * ours->h);
        const Uint8 r = static_cast<Uint8>(random()), g = static_cast<Uint8>(random()), b = static_cast<Uint8>(random());

        ASSERT_TRUE(BlendFill(ours, rect, r, g, b, alpha));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
        SDL_RenderFillRect(renderer, &rect);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);

        EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, static_cast<std::size_t>(ours->pitch) * ours->h), 0)
            << SDL_GetPixelFormatName(format) << " alpha " << int{alpha} << " over " << rect.w << "x" << rect.h;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
      }
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_FALSE(BlendFill(other, {0, 0, 4, 4}, 1, 2, 3, 100));
  SDL_FreeSurface(other);
}

}  // namespace
}  // namespace platform_sdl
