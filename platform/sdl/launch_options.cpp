/*
 * Reads the command line from left to right into a LaunchOptions and stops at the first bad
 * argument with a message in error. Each argument is first split into a name and a value, then
 * checked and stored by the branch for its name. Rules that tie two options together wait until
 * the loop is done, so the order of the options does not matter to them. The remaining functions
 * give the help and version texts and derive the run's mode and logging from the result.
 */
#include "platform/sdl/launch_options.h"

#include <charconv>

#include "build_settings.h"

namespace platform_sdl {
namespace {

// The whole text must be one number: "30" passes, "30x" stops before the end, and " 30" or "+30"
// is refused. A number too large for T sets ec, and an unsigned T takes no minus sign. On "30x"
// out is already 30, so use it only after true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first dash: "2-3" gives level 2 and stage 3, "-1-2" fails on its empty level and
// "1-2-3" on the rest "2-3". Ranges are left to the caller, and a failure may leave out half
// filled, as "1-x" sets the level.
bool ParseStage(const std::string& text, StageChoice& out) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) return false;
  return ParseNumber(text.substr(0, dash), out.level) && ParseNumber(text.substr(dash + 1), out.stage);
}

// An option with a value must be listed here as well as in the chain of branches, which read
// *value without testing that it is there.
bool TakesValue(const std::string& name) {
  return name == "--lang" || name == "--data-dir" || name == "--stage" || name == "--screenshot" ||
         name == "--frames" || name == "--seed" || name == "--script" || name == "--ads";
}

}  // namespace

ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  LaunchOptions& o = result.options;
  // The usage text gives 30 as the default, so the number alone could not tell a typed "--frames
  // 30" from none.
  bool framesGiven = false;
  // Options read before the bad argument stay set in the result, so error has to be looked at
  // before they are used.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // "--seed=5" becomes "--seed" and "5". "--lang=" gives an empty value, which differs from none
    // and does not make the next argument its value. The value is cut out first, since shortening
    // name loses it.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (TakesValue(name)) {
      if (!value) {
        if (i + 1 >= args.size()) return fail(name + " needs a value");
        // The next argument is taken whatever it looks like: "--lang --help" fails with --help as
        // the language. Moving i on keeps the value from being read as an option too.
        value = args[++i];
      }
    } else if (value) {
      return fail(name + " takes no value");
    }

    if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--fullscreen") {
      o.fullscreen = true;
    } else if (name == "--verbose") {
      o.verbose = true;
    } else if (name == "--lang") {
      if (*value == "en") o.language = engine::SystemLanguage::English;
      else if (*value == "ja") o.language = engine::SystemLanguage::Japanese;
      else return fail("--lang must be en or ja, not '" + *value + "'");
    } else if (name == "--data-dir") {
      if (value->empty()) return fail("--data-dir needs a folder");
      o.dataDir = *value;
    } else if (name == "--stage") {
      StageChoice choice;
      if (!ParseStage(*value, choice)) return fail("--stage wants LEVEL-STAGE such as 1-1, not '" + *value + "'");
      if (choice.level < 1 || choice.level > progress::kLevels || choice.stage < 1 || choice.stage > progress::kStagesPerLevel)
        return fail("--stage " + *value + " is outside levels 1-" + std::to_string(progress::kLevels) + " and stages 1-" +
                    std::to_string(progress::kStagesPerLevel));
      o.stage = choice;
    } else if (name == "--screenshot") {
      if (value->empty()) return fail("--screenshot needs a file name");
      o.screenshotPath = *value;
    } else if (name == "--frames") {
      if (!ParseNumber(*value, o.frames) || o.frames < 1 || o.frames > kMaxFrames)
        return fail("--frames wants a whole number from 1 to " + std::to_string(kMaxFrames) + ", not '" + *value +
                    "'");
      framesGiven = true;
    } else if (name == "--seed") {
      uint64_t seed = 0;
      if (!ParseNumber(*value, seed)) return fail("--seed wants a whole number, not '" + *value + "'");
      o.seed = seed;
    } else if (name == "--script") {
      if (value->empty()) return fail("--script needs a file name");
      o.scriptPath = *value;
    } else if (name == "--ads") {
      if (*value != "ok" && *value != "nofill" && *value != "error")
        return fail("--ads must be ok, nofill or error, not '" + *value + "'");
      o.adFill = *value;
    } else {
      // An unknown name with "=" does not get this far: "--foo=1" has already failed as taking no
      // value.
      return fail("unknown option '" + args[i] + "'");
    }
  }
  if (framesGiven && o.screenshotPath.empty()) return fail("--frames only applies with --screenshot");
  if (!o.scriptPath.empty() && !o.screenshotPath.empty())
    return fail("--script and --screenshot cannot be used together (a script takes its pictures with 'shot')");
  return result;
}

// Parsing refuses the two together, so in a parsed result at most one of these paths is set.
bool IsHeadlessRun(const LaunchOptions& options) {
  return !options.screenshotPath.empty() || !options.scriptPath.empty();
}

std::string UsageText() {
  // Two spaces at least between a term and its text, so help2man makes the man page from it.
  return "usage: matchstick [options]\n"
         "  --lang en|ja           language of the texts (default: the system's)\n"
         "  --data-dir DIR         where saves and preferences live\n"
         "  --stage L-S            start on stage S of level L (for example 1-1)\n"
         "  --fullscreen           start full screen (F11 or Alt+Enter toggles)\n"
         "  --screenshot FILE      render with the software renderer, write a PNG, exit\n"
         "  --frames N             frames to run before the screenshot (default 30, at most 3600)\n"
         "  --seed N               seed of the game's random generator\n"
         "  --script FILE          play the commands of FILE headless and exit (see the README)\n"
         "  --ads ok|nofill|error  whether the desktop's stand-in ads load, find none or fail\n"
         "  --verbose              also log what the game and its services do (as MATCHSTICK_VERBOSE=1)\n"
         "  --help                 show this text\n"
         "  --version              show the version\n"
         "keys:\n"
         "  Escape                 go back (the phone's back button)\n"
         "  arrows, Tab/Shift+Tab  move the focus ring; Enter or Space presses what it is on\n"
         "  H                      on a stage: show a hint\n"
         "  R                      on a stage: start it again\n"
         "  Ctrl+Z, Backspace      on a stage: take back the last lift or place\n"
         "  Enter, Space           on a stage's clear: skip to the clear dialog\n"
         "  F11, Alt+Enter         switch between window and full screen\n";
}

std::string VersionText() { return std::string("matchstick ") + build_settings::kVersion; }

// A null, empty or "0" variable leaves the choice to --verbose; other text turns the log on, even
// "no" or "00".
bool WantsVerboseLog(const LaunchOptions& options, const char* variable) {
  return options.verbose || (variable && *variable && std::string(variable) != "0");
}

}  // namespace platform_sdl
