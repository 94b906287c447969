// The game's pictures, drawn from shapes rather than bitmaps. Each fills a
// w x h box centred on its object, in local units; "up" is local +y.
//   "match"          a wooden stick with its red-brown head at the top
//   "match_outline"  a thin rounded outline of a match, in the colour
//   "" / "rect"      a filled rectangle
//   "rounded"        a filled rounded rectangle (panels, buttons)
//   "circle"         a filled ellipse
//   "star"           a five-pointed star
//   "check"          a tick
//   "hand"           a hand pointing up with its index finger
//   "arrow"          an arrow pointing up
//   "undo"           a hooked arrow pointing back to the left (the undo button)
//   "speaker"        a speaker with two arcs of sound (sound on)
//   "speaker_off"    the speaker with a cross instead of the arcs (sound off)
#pragma once

#include <string>

#include "engine/math.h"
#include "platform/sdl/mesh.h"

namespace platform_sdl {

// Return true if name is one of the pictures above.
bool IsKnownSprite(const std::string& name);
// The picture's triangles; the tint multiplies the match's own colours and
// is the colour of every other picture. Unknown names draw a rectangle.
Mesh BuildSprite(const std::string& name, float w, float h, engine::Color tint, float pixelsPerUnit);
// The soft shadow a match casts on the table, in the match's local units.
Mesh BuildMatchShadow(float w, float h, float alpha, float pixelsPerUnit);

}  // namespace platform_sdl
