// A world drawn by the real renderer into a picture in memory, for tests
// that look at pixels.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/camera.h"
#include "engine/world.h"
#include "platform/sdl/scene_renderer.h"

namespace platform_sdl {

class Picture {
 public:
  Picture(int w, int h) : w_(w), h_(h) {
    // TTF_Init counts its calls, so it is called only when the library is not yet up. It stays up
    // for later pictures.
    if (!TTF_WasInit()) TTF_Init();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The renderer draws straight into surface_ but does not own it, so the surface has to outlive
    // it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    scene_ = std::make_unique<SceneRenderer>(renderer_, SDL_PIXELFORMAT_RGBA32);
  }
  ~Picture() {
    // The scene was built on the renderer and goes first. Left to the member's own destructor, it
    // would go after this body, when the renderer is already destroyed.
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  void Render(const engine::World& world) {
    scene_->Render(world);
    // SDL may hold drawing commands back until the frame is presented; without this, At could read
    // pixels from before them.
    SDL_RenderPresent(renderer_);
  }
  SDL_Color At(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // The pixel under a world point.
  SDL_Color AtWorld(float x, float y) const {
    // The cast below drops the fraction, so a point at column 45.7 is read from pixel 45.
    const engine::Vec3 s = engine::Camera::WorldToScreen({x, y, 0}, w_, h_);
    return At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  int width() const { return w_; }
  int height() const { return h_; }
  SceneRenderer& scene() { return *scene_; }
  const SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

// Each channel is judged by itself and alpha is ignored. With the default tolerance 128 and 131
// are near, 128 and 132 are not.
inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace platform_sdl
