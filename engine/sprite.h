// A world-space picture. The engine does not draw; the front end reads the
// sprite name and draws it procedurally ("match", "match_outline", ...).
#pragma once

#include <string>

#include "engine/game_object.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(std::string sprite_, float w, float h) : sprite(std::move(sprite_)), width(w), height(h) {}
  std::string sprite;
  Color color{1, 1, 1, 1};
  float width = 1, height = 1;  // local units, before the transform's scale
  int sortingOrder = 0;         // higher draws later (on top)
};

// The drawing order key of an object: its sorting order (the sprite's, or
// the enclosing canvas's) and then its place in the scene's drawing order.
int SortingOrderOf(const GameObject* go);

}  // namespace engine
