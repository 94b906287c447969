// matchstick: the matchstick puzzle game on the desktop.
#include <SDL.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/sdl/display_check.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/local_ads_setup.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/script_runner.h"
#include "platform/sdl/window_app.h"

namespace {

// Start-up can need to tell or ask the player something (a file the game
// cannot read, a second copy) before the window exists; SDL shows message
// boxes without one.
void TalkThroughMessageBoxes() {
  engine::Application::SetMessagePresenter([](const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
      engine::Log::Warn(std::string("cannot show a message box: ") + SDL_GetError());
  });
  engine::Application::SetQuestionPresenter(
      [](const std::string& title, const std::string& text,
         const std::vector<std::string>& choices) -> std::optional<int> {
        std::vector<SDL_MessageBoxButtonData> buttons;
        for (std::size_t i = 0; i < choices.size(); ++i) {
          Uint32 flags = 0;
          if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
          if (i + 1 == choices.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
          buttons.push_back({flags, static_cast<int>(i), choices[i].c_str()});
        }
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), text.c_str(),
                                     static_cast<int>(buttons.size()), buttons.data(), nullptr};
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
          engine::Log::Warn(std::string("cannot ask in a message box: ") + SDL_GetError());
          return std::nullopt;
        }
        if (pressed < 0) return std::nullopt;
        return pressed;
      });
}

// A window run with nowhere to show its window ends before it touches any
// file: SDL would otherwise run it unseen on a driver that draws nowhere.
bool HasDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "matchstick: no display to show the game on: " << SDL_GetError() << "\n";
    return false;
  }
  const std::string why = platform_sdl::RefusedVideoDriver(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"));
  if (why.empty()) return true;
  std::cerr << "matchstick: " << why << "\n";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

// The data folder, the desktop's ads and the first screen; a status to end
// with when the game cannot start or start-up already ended it.
std::optional<int> StartInDataFolder(engine::World& world, const platform_sdl::LaunchOptions& options) {
  using namespace platform_sdl;
  std::string error;
  if (!UseDataFolder(options, error)) {
    std::cerr << "matchstick: " << error << "\n";
    return kStartFailedExitCode;
  }
  ConfigureLocalAds(options);
  if (!StartGame(world, options)) return kStartFailedExitCode;
  // Start-up already ended the game (an unreadable save in a headless run,
  // or the player chose to quit over one): no window, no script, no
  // picture, nothing more written.
  if (engine::Application::QuitRequested()) return engine::Application::ExitCode();
  return std::nullopt;
}

int Run(const platform_sdl::LaunchOptions& options) {
  using namespace platform_sdl;
  // A script that cannot be played ends the run before the game touches anything.
  ScriptFile script;
  if (!options.scriptPath.empty()) {
    script = ReadScriptFile(options.scriptPath);
    if (!script.ok()) {
      std::cerr << "matchstick: " << script.error << "\n";
      return script.status;
    }
  }
  engine::World world;
  engine::Application::SetHeadless(IsHeadlessRun(options));
  if (!IsHeadlessRun(options)) {
    if (!HasDisplay()) return kStartFailedExitCode;
    TalkThroughMessageBoxes();
  }

  std::string error;
  if (!PrepareApplication(options, error)) {
    std::cerr << "matchstick: " << error << "\n";
    return kStartFailedExitCode;
  }
  // A window run takes the data folder once its window is open.
  if (!IsHeadlessRun(options)) return RunWindow(world, options, [&] { return StartInDataFolder(world, options); });
  if (const std::optional<int> ended = StartInDataFolder(world, options)) return *ended;

  if (!options.scriptPath.empty()) return RunScript(world, options.scriptPath, script.text, std::cout, std::cerr);
  if (!options.screenshotPath.empty()) {
    if (!RenderScreenshot(world, options.frames, options.screenshotPath, error)) {
      std::cerr << "matchstick: " << error << "\n";
      return 1;
    }
    // The game may have asked to quit while it ran.
    return engine::Application::QuitRequested() ? engine::Application::ExitCode() : 0;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace platform_sdl;
  const ParsedOptions parsed = ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << "matchstick: " << parsed.error << "\n(try matchstick --help)\n";
    return 2;
  }
  const LaunchOptions& options = parsed.options;
  engine::Log::SetVerbose(WantsVerboseLog(options, std::getenv("MATCHSTICK_VERBOSE")));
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
  try {
    return Run(options);
  } catch (const std::exception& error) {
    // Whatever no check foresaw still reaches the player as a message and a
    // plain exit status, not an abort.
    TellUnexpectedFailure(error.what());
    return kStartFailedExitCode;
  }
}
