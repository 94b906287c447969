// Setting up a run of the game from its command line: language, resource
// folders, the files the game cannot do without, the data folder and its
// lock, the random seed, the start-up hook and the first screen. Shared by
// the window and the screenshot mode.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/sdl/launch_options.h"

namespace platform_sdl {

// The exit status of a run that could not start (bad files, a second copy).
inline constexpr int kStartFailedExitCode = 1;

// Apply the options to the application. False when the game cannot start
// (a file it needs is missing or damaged, the data folder cannot be used or
// another copy of the game holds it): the player has been told in a message
// box (the log when headless) and error says why; no file has been changed.
// It is PrepareApplication, then UseDataFolder.
bool ConfigureApplication(const LaunchOptions& options, std::string& error);
// The part before the data folder: language, resource folders, the files the
// game cannot do without, the random seed. False as above.
bool PrepareApplication(const LaunchOptions& options, std::string& error);
// Take the data folder (made when missing) and its lock, and read the
// preferences in it. False as above. A window run calls it only once its
// window is open, so a start that cannot show the game holds no lock.
bool UseDataFolder(const LaunchOptions& options, std::string& error);
// Return true if this build can open a stage directly (--stage).
bool CanLaunchStage();
// Run the start-up hook and ask for the first screen: the chosen stage, or
// "Index". The screen is built by the world's next step. False when start-up
// failed on something unforeseen: the player has been told, as above.
bool StartGame(engine::World& world, const LaunchOptions& options);
// Tell the player that the game stopped on error (a message box, or the log
// when headless); for failures no check foresaw.
void TellUnexpectedFailure(const std::string& error);

// The folders resources are read from: those of an installed game beside
// the program and, only when the program runs from inside its build tree,
// the build's output and the sources.
std::vector<std::filesystem::path> ResourceRoots();

}  // namespace platform_sdl
