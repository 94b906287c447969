#pragma once

#include "engine/game_object.h"
#include "engine/math.h"

namespace board {

// How the picture of a stray match fills its place in a dialog, in world units.
struct StrayPictureLayout {
  float match = 0.55f;                     // length of one match
  engine::Color background{1, 1, 1, 1};   // of the panel under it, for the ring's hole
};

// Build a small figure of the form (kFormSquare: one square, kFormTriangle: one triangle) drawn
// with the board's matches, and beside it one stray match, part of no shape, in the problem
// tint and circled, as UI images under `parent`, centred on it. Return its root object
// ("StrayPicture"), whose children are "Ring", then "Match0".. for the shape's matches, then
// "Stray".
engine::GameObject* BuildStrayPicture(engine::World& world, engine::Transform* parent, int form,
                                      const StrayPictureLayout& layout = {});

}  // namespace board
