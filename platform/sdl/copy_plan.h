// How a picture painted once is copied each frame by the software renderer,
// which blends every pixel it is handed, clear ones too, and spends on each
// copy about what blending a few hundred pixels costs: bands of rows cut to
// the columns that hold anything, and a large opaque inside that is copied
// without blending.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform_sdl {

struct CopyPlan {
  std::vector<SDL_Rect> blended;  // parts of the painting, in its pixels
  SDL_Rect inside{0, 0, 0, 0};    // opaque, copied as it is (empty: none)
};

// The plan for an ARGB8888 painting: every pixel that is not clear lies in
// exactly one part. An opaque inside smaller than minInside pixels is
// blended with the rest.
CopyPlan PlanCopy(const SDL_Surface* painting, int minInside);

// Copy the parts of texture to the output with the texture's top left corner
// at (x, y); return false if any copy failed.
bool CopyParts(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Rect>& parts, float x, float y);

// A copy of an ARGB8888 painting with every pixel's alpha scaled by
// opacity/255 (the caller frees it; null when out of memory).
SDL_Surface* FadedCopy(const SDL_Surface* painting, Uint32 opacity);

// The largest rectangle of opaque pixels of an ARGB8888 surface (empty when
// it has none).
SDL_Rect LargestOpaqueRect(const SDL_Surface* s);

}  // namespace platform_sdl
