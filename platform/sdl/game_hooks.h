// The places where the front end calls into the game's own start-up code,
// when this build has it.
#pragma once

#include "engine/world.h"

namespace platform_sdl {

// Run the game's start-up hook once (nothing when the build has none).
void RunStartupHook();
// Make the game's calendar clock (the daily present's wait) run with the game
// clock of world from the moment of this call: a scripted run's "wait 600"
// then lets ten minutes pass for the wait as well (nothing when the build has
// no start-up hook).
void FollowGameClockForDates(engine::World& world);
// Return true if the build can open a stage directly.
bool StageLaunchAvailable();
// Open stage (1-based level and stage); only when StageLaunchAvailable().
void LaunchStageHook(engine::World& world, int level, int stage);

}  // namespace platform_sdl
