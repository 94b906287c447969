#include "platform/sdl/key_names.h"

#include <gtest/gtest.h>

namespace platform_sdl {
namespace {

TEST(GameKeyName, NamesKeysAndTheChordsTheGameListensFor) {
  struct Case {
    SDL_Keycode code;
    Uint16 mod;
    const char* name;
  };
  const Case cases[] = {
      {SDLK_h, KMOD_NONE, "h"},
      {SDLK_h, KMOD_LSHIFT, "h"},  // a capital letter is the same key
      {SDLK_z, KMOD_LCTRL, "ctrl+z"},
      {SDLK_z, KMOD_RCTRL, "ctrl+z"},
      {SDLK_z, KMOD_NONE, "z"},
      {SDLK_r, KMOD_LCTRL, "ctrl+r"},  // Ctrl+R does not start the stage over
      {SDLK_BACKSPACE, KMOD_NONE, "backspace"},
      {SDLK_TAB, KMOD_LSHIFT, "shift+tab"},
      {SDLK_TAB, KMOD_NONE, "tab"},
      {SDLK_RETURN, KMOD_NONE, "return"},
      {SDLK_SPACE, KMOD_NONE, "space"},
      {SDLK_UP, KMOD_NONE, "up"},
      {SDLK_ESCAPE, KMOD_LCTRL, "escape"},
      {SDLK_AC_BACK, KMOD_NONE, "escape"},
      // Ctrl on its own is no chord.
      {SDLK_LCTRL, KMOD_LCTRL, "left ctrl"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameKeyName(c.code, c.mod), c.name) << c.name;
}

}  // namespace
}  // namespace platform_sdl
