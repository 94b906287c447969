// What both scenes are built from: objects at a local point and images on their canvases.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace scenes {

// Make an object at a local point under parent (a root when parent is nullptr).
engine::GameObject* Make(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vec3 at);
// An image on a canvas; it catches touches only when asked.
engine::Image* AddImage(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vec3 at,
                        const std::string& sprite, float w, float h, engine::Color color, bool catchesTouches = false);

}  // namespace scenes
