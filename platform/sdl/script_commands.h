// The commands of a play script (matchstick --script FILE): one a line,
// blank lines and lines starting with '#' skipped.
//
//   wait SECONDS     run the game this long, up to a day (as fast as the machine allows)
//   tap X Y          press and release at a point of the 540 x 960 logical screen
//   press NAME       press the interactable button whose object is named NAME
//   key NAME         press a key ("escape" is the back key)
//   type TEXT        type TEXT (one word) on the keyboard, as into a text field
//   await NAME       run the game until the button NAME can be pressed (work on other threads,
//                    such as proving a share code, takes real time; gives up after a minute)
//   shot FILE.png    write a picture of the screen
//   buttons          print every button that can be pressed now
//   scene            print the name of the active scene
//   expect-scene NAME  fail unless NAME is the active scene
//   quit             end the run
#pragma once

#include <string>
#include <vector>

namespace platform_sdl {

inline constexpr int kLogicalWidth = 540, kLogicalHeight = 960;
// The longest wait a line may ask for: a day of game time.
inline constexpr double kLongestWait = 86400;
// The longest an 'await' runs the game for its button, in real seconds.
inline constexpr double kLongestAwait = 60;

struct ScriptCommand {
  enum class Verb { Wait, Tap, Press, Key, Type, Await, Shot, Buttons, Scene, ExpectScene, Quit };
  int line = 0;  // 1-based line of the file
  Verb verb = Verb::Quit;
  std::string text;     // the line as written (trimmed)
  std::string name;     // press, key, type, await, shot, expect-scene
  double seconds = 0;   // wait
  float x = 0, y = 0;   // tap
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: why", empty when every line was understood
  bool ok() const { return error.empty(); }
};

// Read a whole script; the first line it cannot understand is the error.
ParsedScript ParseScript(const std::string& text);

}  // namespace platform_sdl
