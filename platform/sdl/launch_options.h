// The command line of the game: what to show first, where saves live, the
// screenshot and scripted modes that run without a display, and how the
// desktop's ads behave.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "progress/stage_numbers.h"

namespace platform_sdl {

struct StageChoice {
  int level = 1;  // 1-based
  int stage = 1;  // 1-based within the level
};

struct LaunchOptions {
  bool help = false;
  bool version = false;
  bool fullscreen = false;
  bool verbose = false;  // the log's info lines on standard error too
  std::optional<engine::SystemLanguage> language;
  std::string dataDir;  // empty: the platform's per-user folder
  std::optional<StageChoice> stage;
  std::string screenshotPath;  // non-empty: render offscreen, save, exit
  int frames = 30;
  std::optional<uint64_t> seed;
  std::string scriptPath;  // non-empty: play the commands of this file headless, exit
  std::string adFill;      // "ok", "nofill", "error"; empty: as the configuration says
};

struct ParsedOptions {
  LaunchOptions options;
  std::string error;  // empty when the command line was understood
  bool ok() const { return error.empty(); }
};

// The most frames a screenshot run steps: a minute of game time, well past the time any
// screen takes to settle (a picture of later moments is a script's 'wait' and 'shot').
inline constexpr int kMaxFrames = 3600;

// Read the arguments after the program name ("--lang ja" or "--lang=ja");
// the first problem found is reported in error.
ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args);
// Return true if the run has no player at a window to tell or ask (a
// screenshot or script run): problems with files go to the log and end the run.
bool IsHeadlessRun(const LaunchOptions& options);
// The --help text.
std::string UsageText();
// The --version line, "matchstick <version>".
std::string VersionText();
// Return true if the log's info lines should reach standard error: --verbose, or
// MATCHSTICK_VERBOSE set to anything but "" or "0" (variable: its value, null when unset).
bool WantsVerboseLog(const LaunchOptions& options, const char* variable);

}  // namespace platform_sdl
