/*
 * Steps the world and draws it into one SDL surface through a software renderer, then saves the
 * pixels the last frame left there. Once fonts are up, a failure only sets the error and falls
 * through to the shared teardown.
 */
#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/application.h"
#include "platform/sdl/scene_renderer.h"

namespace platform_sdl {

bool RenderScreenshot(engine::World& world, int frames, const std::string& path, std::string& error, int width,
                      int height) {
  const bool startedFonts = !TTF_WasInit();
  if (startedFonts && TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  bool ok = renderer != nullptr;
  if (!ok) error = std::string("cannot make the software renderer: ") + SDL_GetError();
  if (ok) {
    {
      // The inner block ends the scene before SDL_DestroyRenderer, because its destructor destroys
      // textures that belong to that renderer.
      SceneRenderer scene(renderer);
      // With zero frames, or a quit already requested, nothing is drawn and the blank surface is
      // still written.
      for (int i = 0; i < frames && !engine::Application::QuitRequested(); ++i) {
        world.Step();
        scene.Render(world);
        SDL_RenderPresent(renderer);
      }
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
      error = "cannot write " + path + ": " + IMG_GetError();
      ok = false;
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (startedFonts) TTF_Quit();
  return ok;
}

}  // namespace platform_sdl
