// Scripted play (matchstick --script FILE): the game runs without a window,
// its clock stepped as fast as the machine allows, and the script's commands
// press, wait, look and check (script_commands.h lists them). Pictures are
// drawn by the software renderer when a command asks for one.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/world.h"

namespace platform_sdl {

// The largest script read: a script is a list of short commands.
inline constexpr std::size_t kMaxScriptBytes = 1 << 20;

// A script file read before the game starts: its text, or why it cannot be played and the
// exit status to end with (1 when it cannot be opened; 2 when it is not a regular file, or is
// larger than kMaxScriptBytes: a folder, a pipe or a device is never read).
struct ScriptFile {
  std::string text;
  std::string error;
  int status = 0;
  bool ok() const { return status == 0; }
};
ScriptFile ReadScriptFile(const std::string& path);

// Play the script text read from path on world (started, its first scene
// requested). Printing commands write to out; a line that fails is reported
// on err with its line number and why, and ends the run. Return the exit
// status: 0 when every line passed, 1 when one failed or the script does not
// parse, the game's own status when it quit with one.
int RunScript(engine::World& world, const std::string& path, const std::string& text, std::ostream& out,
              std::ostream& err);

// Play the commands of text (name tells it in reports) on world, as
// RunScript does, but leave the game running where they brought it (a
// benchmark then draws that screen). Return 0 when every line passed.
int PlayScriptText(engine::World& world, const std::string& text, const std::string& name, std::ostream& out,
                   std::ostream& err);

}  // namespace platform_sdl
