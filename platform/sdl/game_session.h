// Setting up a run of the game from its command line: language, data
// folder, resource folders, the random seed, the start-up hook and the
// first screen. Shared by the window and the screenshot mode.
#pragma once

#include <string>

#include "engine/world.h"
#include "platform/sdl/launch_options.h"

namespace platform_sdl {

// Apply the options to the application; false (with a message in error)
// when the data folder cannot be made.
bool ConfigureApplication(const LaunchOptions& options, std::string& error);
// Return true if this build can open a stage directly (--stage).
bool CanLaunchStage();
// Run the start-up hook and ask for the first screen: the chosen stage, or
// "Index". The screen is built by the world's next step.
void StartGame(engine::World& world, const LaunchOptions& options);

}  // namespace platform_sdl
