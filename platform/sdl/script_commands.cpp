/*
 * Turns the text of a play script into typed commands, or into one error that names the line at
 * fault. A line is trimmed, split at white space and looked up in a table giving its verb and
 * argument count; its arguments are then checked and stored by verb. Parsing never touches the
 * game, so a mistake on the last line is found before the first command is played.
 */
#include "platform/sdl/script_commands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace platform_sdl {
namespace {

using Verb = ScriptCommand::Verb;

// arguments is an exact count, and usage is the form quoted back when the count is wrong.
struct VerbInfo {
  Verb verb;
  int arguments;
  const char* usage;
};

const std::map<std::string, VerbInfo>& Verbs() {
  static const std::map<std::string, VerbInfo> verbs{
      {"wait", {Verb::Wait, 1, "wait SECONDS"}},
      {"tap", {Verb::Tap, 2, "tap X Y"}},
      {"press", {Verb::Press, 1, "press NAME"}},
      {"key", {Verb::Key, 1, "key NAME"}},
      {"type", {Verb::Type, 1, "type TEXT"}},
      {"await", {Verb::Await, 1, "await NAME"}},
      {"shot", {Verb::Shot, 1, "shot FILE.png"}},
      {"buttons", {Verb::Buttons, 0, "buttons"}},
      {"scene", {Verb::Scene, 0, "scene"}},
      {"expect-scene", {Verb::ExpectScene, 1, "expect-scene NAME"}},
      {"quit", {Verb::Quit, 0, "quit"}},
  };
  return verbs;
}

// A number written the same way in every locale.
bool ParseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole word must be used up, so "5s" fails. from_chars also reads "inf" and "nan", which
  // the last test turns away.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::string Trim(const std::string& s) {
  // getline leaves the '\r' of a Windows line ending in place, so it is trimmed with the blanks.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  // For "  tap 1 2\r" first is 2 and the last kept character is at 8, so 7 characters remain.
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript result;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  // Drops the commands read so far, so an error never comes with half a script.
  auto fail = [&](const std::string& why) {
    result.commands.clear();
    result.error = "line " + std::to_string(line) + ": " + why;
    return result;
  };
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so the number matches the file.
    ++line;
    const std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    std::istringstream words(trimmed);
    std::string verbWord;
    words >> verbWord;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);

    const auto found = Verbs().find(verbWord);
    if (found == Verbs().end()) return fail("unknown command '" + verbWord + "'");
    const VerbInfo& info = found->second;
    // A '#' after a command starts no comment: "wait 1 # x" has three arguments and fails.
    // Likewise a name with a space in it counts as two.
    if (static_cast<int>(args.size()) != info.arguments) return fail("'" + trimmed + "' should read: " + info.usage);

    ScriptCommand c;
    c.line = line;
    c.verb = info.verb;
    c.text = trimmed;
    switch (c.verb) {
      case Verb::Wait:
        if (!ParseNumber(args[0], c.seconds) || c.seconds < 0 || c.seconds > kLongestWait)
          return fail("wait wants seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)) + ", not '" +
                      args[0] + "'");
        break;
      case Verb::Tap: {
        double x = 0, y = 0;
        if (!ParseNumber(args[0], x) || !ParseNumber(args[1], y))
          return fail("tap wants two numbers, not '" + args[0] + " " + args[1] + "'");
        // The far edges count as on the screen: 540 and 960 both pass.
        if (x < 0 || x > kLogicalWidth || y < 0 || y > kLogicalHeight)
          return fail("tap " + args[0] + " " + args[1] + " is off the 540 x 960 screen");
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
        break;
      }
      case Verb::Shot:
        // At least one character must stand before ".png". Testing the size first also keeps
        // size() - 4 from wrapping below zero.
        if (c.name = args[0]; c.name.size() < 5 || c.name.substr(c.name.size() - 4) != ".png")
          return fail("shot wants a file name ending in .png, not '" + args[0] + "'");
        break;
      case Verb::Press:
      case Verb::Key:
      case Verb::Type:
      case Verb::Await:
      case Verb::ExpectScene:
        c.name = args[0];
        break;
      case Verb::Buttons:
      case Verb::Scene:
      case Verb::Quit:
        break;
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

}  // namespace platform_sdl
