// A plain colour blended over a rectangle of the output, to the very pixels
// of SDL's software fill, eight colour values at a time: a full-picture
// shade that fades in or out is blended afresh each frame, and SDL's fill
// works each value out on its own (6 ms a frame at 1080 x 1920).
#pragma once

#include <SDL.h>

namespace platform_sdl {

// Blend (r, g, b) at alpha a over rect of surface, a 32-bit surface with red
// in its third byte (ARGB8888, or XRGB8888 without alpha); rect must lie
// within it. False, and nothing drawn, for any other format.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

}  // namespace platform_sdl
