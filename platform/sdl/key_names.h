// The names the game's input gets for the desktop's keys: SDL's key name in
// lower case ("h", "return", "backspace", "up"), the phone's back button as
// "escape", and two chords of their own: Shift+Tab as "shift+tab" and a key
// with Ctrl held as "ctrl+" and its name ("ctrl+z"), so Ctrl+R is no R.
#pragma once

#include <SDL.h>

#include <string>

namespace platform_sdl {

// The game's name of a key pressed with the modifiers `mod`; empty for a key
// SDL has no name for. The full-screen switch (F11, Alt+Enter) is the
// window's own and is not named here.
std::string GameKeyName(SDL_Keycode code, Uint16 mod);

}  // namespace platform_sdl
