#include "platform/web/web_key_names.h"

#include <gtest/gtest.h>

namespace {

// The browser's names become the desktop's, so the game's shortcuts work the same in both.
TEST(WebKeyNames, AreTheDesktopsNames) {
  struct Case {
    const char* key;
    bool ctrl, shift;
    const char* game;
  };
  const Case cases[] = {
      {"Escape", false, false, "escape"}, {"Escape", true, false, "escape"}, {"GoBack", false, false, "escape"},
      {"Enter", false, false, "return"},  {"Backspace", false, false, "backspace"}, {" ", false, false, "space"},
      {"ArrowLeft", false, false, "left"}, {"Z", false, true, "z"},             {"z", true, false, "ctrl+z"},
      {"Tab", false, true, "shift+tab"},  {"Tab", false, false, "tab"},        {"F11", false, false, "f11"},
      {"Shift", false, true, ""},         {"Dead", false, false, ""},          {"Unidentified", false, false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform_web::GameKeyName(c.key, c.ctrl, c.shift), c.game) << c.key;
}

}  // namespace
