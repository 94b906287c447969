// A picture turned by any angle for one frame, smoothly (each output pixel
// mixes the four nearest of the picture), visiting only the output pixels
// the turned picture covers: SDL's software copy that turns works out every
// pixel of the turned box, and a falling match covers a third of its box.
#pragma once

#include <SDL.h>

namespace platform_sdl {

struct Turn {
  float pivotX = 0, pivotY = 0;  // the point of the picture it turns about, in its pixels
  float atX = 0, atY = 0;        // where that point lands in the output
  double degrees = 0;            // clockwise on the screen
  bool flipped = false;          // mirrored top to bottom before it turns
};

// The output pixels the picture of w x h pixels may cover, turned.
SDL_Rect TurnedBox(int w, int h, const Turn& turn);

// Write the turned picture (32-bit pixels with straight alpha) into out,
// whose first pixel stands for box's top left corner: every pixel of the box
// is written, transparent where the picture does not reach.
void TurnPixels(const SDL_Surface* picture, const Turn& turn, const SDL_Rect& box, Uint32* out, int outPitch);

}  // namespace platform_sdl
