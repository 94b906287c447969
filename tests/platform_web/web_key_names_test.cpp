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

// A key that writes one character types it; named keys type nothing.
TEST(WebKeyNames, OnlyAKeyThatWritesOneCharacterTypesIt) {
  for (const char* key : {"a", "Z", "=", "+", "7", " ", "\u00e9", "\u3042", "\U0001F600"})
    EXPECT_TRUE(platform_web::IsTypedCharacter(key)) << key;
  for (const char* key : {"", "Enter", "Shift", "Dead", "F1", "\x7f", "\t", "ab", "\u3042\u3042"})
    EXPECT_FALSE(platform_web::IsTypedCharacter(key)) << key;
}

}  // namespace
