/*
 * Turns an SDL key code and its modifier state into one string, lower-casing SDL's own name and
 * then adding a chord prefix where one applies.
 */
#include "platform/sdl/key_names.h"

#include <algorithm>
#include <cctype>

namespace platform_sdl {
namespace {

bool IsModifier(SDL_Keycode code) {
  switch (code) {
    case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LSHIFT: case SDLK_RSHIFT:
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string GameKeyName(SDL_Keycode code, Uint16 mod) {
  // The phone's back button is the game's Escape.
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(code);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Pressing a Ctrl key can itself set KMOD_CTRL, so modifiers leave here before they could be
  // named as chords of themselves.
  if (name.empty() || IsModifier(code)) return name;
  // Ctrl is tested before Shift, so Ctrl+Shift+Tab becomes "ctrl+tab".
  if (mod & KMOD_CTRL) return "ctrl+" + name;
  // Shift+Tab moves the keyboard focus back.
  if (code == SDLK_TAB && (mod & KMOD_SHIFT)) return "shift+tab";
  return name;
}

}  // namespace platform_sdl
