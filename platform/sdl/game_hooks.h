// The places where the front end calls into the game's own start-up code,
// when this build has it.
#pragma once

#include "engine/world.h"

namespace platform_sdl {

// Run the game's start-up hook once (nothing when the build has none).
void RunStartupHook();
// Return true if the build can open a stage directly.
bool StageLaunchAvailable();
// Open stage (1-based level and stage); only when StageLaunchAvailable().
void LaunchStageHook(engine::World& world, int level, int stage);

}  // namespace platform_sdl
