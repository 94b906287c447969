// matchstick: the matchstick puzzle game on the desktop.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/local_ads_setup.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/script_runner.h"
#include "platform/sdl/window_app.h"

int main(int argc, char** argv) {
  using namespace platform_sdl;
  const ParsedOptions parsed = ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << "matchstick: " << parsed.error << "\n(try matchstick --help)\n";
    return 2;
  }
  const LaunchOptions& options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << VersionText() << "\n";
    return 0;
  }
  if (options.stage && !CanLaunchStage()) {
    std::cerr << "matchstick: --stage is not available: this build has no puzzle screen yet\n";
    return 2;
  }

  std::string error;
  if (!ConfigureApplication(options, error)) {
    std::cerr << "matchstick: " << error << "\n";
    return 1;
  }
  ConfigureLocalAds(options);
  engine::World world;
  const bool headless = !options.screenshotPath.empty() || !options.scriptPath.empty();
  if (!headless) {
    // Start-up can already need to tell the player something (an unreadable
    // save file) before the window exists; SDL shows a message box without one.
    engine::Application::SetMessagePresenter([](const std::string& title, const std::string& text) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    });
  }
  StartGame(world, options);

  if (!options.scriptPath.empty()) return RunScript(world, options.scriptPath, std::cout, std::cerr);

  if (!options.screenshotPath.empty()) {
    if (!RenderScreenshot(world, options.frames, options.screenshotPath, error)) {
      std::cerr << "matchstick: " << error << "\n";
      return 1;
    }
    // The game may have asked to quit (a save file it must not touch).
    return engine::Application::QuitRequested() ? engine::Application::ExitCode() : 0;
  }
  return RunWindow(world, options);
}
