// The game's icon, drawn from the same match picture as the game: a match
// leaning across a rounded square of felt.
#pragma once

#include <SDL.h>

namespace platform_sdl {

// A size x size RGBA picture of the icon (free it with SDL_FreeSurface), or
// nullptr when SDL cannot make the surface.
SDL_Surface* RenderIcon(int size);

}  // namespace platform_sdl
