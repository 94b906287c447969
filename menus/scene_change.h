#pragma once

#include <string>

#include "engine/world.h"

namespace menus {

// Change to the named scene behind the screen fade.
void ChangeScene(engine::World& world, const std::string& sceneName);

}  // namespace menus
