// From the browser's key names (KeyboardEvent.key) to the game's, which
// are the desktop's: "escape", "return", "left", "z", "ctrl+z", "shift+tab".
#pragma once

#include <string>

namespace platform_web {

// The game's name for a key press, or empty for keys the game has no name for.
std::string GameKeyName(const std::string& browserKey, bool ctrl, bool shift);

}  // namespace platform_web
