/*
 * Paints the icon offscreen: a software renderer draws into a plain RGBA surface, first the shaded
 * felt, then the match's shadow, then the match. Each is a mesh sent through RenderMesh with one
 * shared scratch buffer, and the order of the calls is the stacking order. The renderer is gone on
 * return, while the surface passes to the caller.
 */
#include "platform/sdl/icon_art.h"

#include <vector>

#include "platform/sdl/mesh_drawing.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sprite_art.h"

namespace platform_sdl {

SDL_Surface* RenderIcon(int size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  std::vector<SDL_Vertex> scratch;
  const float s = static_cast<float>(size);
  // One unit is the icon's width; y up, origin in the middle.
  const engine::Affine2 toPixels{s, 0, 0, -s, s / 2, s / 2};
  Mesh felt(s);
  felt.FillConvex(felt.RoundedRect(0, 0, 0.92f, 0.92f, 0.2f), [](float x, float y) {
    // FillConvex asks for this colour only at the centre and along the rim, so the triangles blend
    // smoothly from light middle to dark edge.
    return Mix(Mix(SceneRenderer::kFelt, {1, 1, 1, 1}, 0.08f), Mix(SceneRenderer::kFelt, {0, 0, 0, 1}, 0.3f),
               std::min(1.0f, (x * x + y * y) * 2.2f));
  });
  RenderMesh(renderer, felt, toPixels, 1, scratch);

  const engine::Affine2 lean = toPixels * engine::Affine2::From({0.02f, -0.02f, 0}, -38, {1, 1, 1});
  // The offset applies after the lean, in pixels with y down, so the shadow falls right and below
  // whatever the angle: 6.4 and 8.96 pixels at size 256.
  RenderMesh(renderer, BuildMatchShadow(0.13f, 0.78f, 0.35f, s),
             engine::Affine2{1, 0, 0, 1, 0.025f * s, 0.035f * s} * lean, 1, scratch);
  RenderMesh(renderer, BuildSprite("match", 0.13f, 0.78f, {1, 1, 1, 1}, s), lean, 1, scratch);
  // SDL may still hold queued draws; presenting flushes them into the surface before the renderer
  // is destroyed.
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  return surface;
}

}  // namespace platform_sdl
