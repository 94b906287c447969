// What the renderer draws, in order: first the world's sprites by their
// sorting order, then each canvas by its sorting order with its images and
// texts in scene order. Equal sorting orders keep scene order.
#pragma once

#include <vector>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace platform_sdl {

struct DrawItem {
  const engine::SpriteRenderer* sprite = nullptr;  // a world picture, or
  const engine::Graphic* graphic = nullptr;        // an image, raw image or text on a canvas
};

// Every visible picture of the world in drawing order (first is at the back).
// Inactive objects, disabled components, graphics outside any canvas and
// fully transparent colours are left out.
std::vector<DrawItem> CollectDrawList(const engine::World& world);

}  // namespace platform_sdl
