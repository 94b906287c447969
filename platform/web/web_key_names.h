// From the browser's key names (KeyboardEvent.key) to the game's, which
// are the desktop's: "escape", "return", "left", "z", "ctrl+z", "shift+tab".
#pragma once

#include <string>

namespace platform_web {

// The game's name for a key press, or empty for keys the game has no name for.
std::string GameKeyName(const std::string& browserKey, bool ctrl, bool shift);

// Return true when the browser's key name is the one character the key writes ("a", "=", "あ"),
// not the name of a key that writes none ("Enter", "Shift").
bool IsTypedCharacter(const std::string& browserKey);

}  // namespace platform_web
