/*
 * Feeds script text to ParseScript and checks the commands or the error that comes back. A script
 * is accepted as a whole or refused as a whole, with the error naming the first bad line.
 */
#include "platform/sdl/script_commands.h"

#include <gtest/gtest.h>

namespace platform_sdl {
namespace {

using Verb = ScriptCommand::Verb;

TEST(ScriptCommands, ReadsEveryCommandAndSkipsBlankAndCommentLines) {
  const ParsedScript s = ParseScript(
      "# play 1-1\n"
      "\n"
      "wait 1.5\n"
      "  tap 100 790.5  \r\n"
      "press HintButton\n"
      "key escape\n"
      "shot out/clear.png\n"
      "buttons\n"
      "scene\n"
      "expect-scene Game\n"
      "quit\n");
  ASSERT_TRUE(s.ok()) << s.error;
  // Eleven lines go in, and the comment and the blank line give no command.
  ASSERT_EQ(s.commands.size(), 9u);
  EXPECT_EQ(s.commands[0].verb, Verb::Wait);
  EXPECT_EQ(s.commands[0].seconds, 1.5);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(s.commands[1].verb, Verb::Tap);
  EXPECT_EQ(s.commands[1].x, 100.0f);
  EXPECT_EQ(s.commands[1].y, 790.5f);
  // The kept text has lost the surrounding spaces and the carriage return, so it can be quoted in
  // messages.
  EXPECT_EQ(s.commands[1].text, "tap 100 790.5");
  EXPECT_EQ(s.commands[2].name, "HintButton");
  EXPECT_EQ(s.commands[3].name, "escape");
  EXPECT_EQ(s.commands[4].name, "out/clear.png");
  EXPECT_EQ(s.commands[5].verb, Verb::Buttons);
  EXPECT_EQ(s.commands[6].verb, Verb::Scene);
  EXPECT_EQ(s.commands[7].name, "Game");
  EXPECT_EQ(s.commands[8].verb, Verb::Quit);
}

TEST(ScriptCommands, TheFirstLineItCannotUseIsReportedWithItsNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  // The number cases include values that parse but cannot be used: nan compares false with both
  // bounds, and 1e300 is finite but far above the limit.
  const Case cases[] = {
      {"scene\njump 3\n", "line 2: unknown command 'jump'"},
      {"wait\n", "line 1: 'wait' should read: wait SECONDS"},
      {"wait -1\n", "line 1: wait wants seconds from 0 to 86400, not '-1'"},
      {"wait 1s\n", "line 1: wait wants seconds from 0 to 86400, not '1s'"},
      {"wait nan\n", "line 1: wait wants seconds from 0 to 86400, not 'nan'"},
      {"wait 1e300\n", "line 1: wait wants seconds from 0 to 86400, not '1e300'"},
      {"tap 10\n", "line 1: 'tap 10' should read: tap X Y"},
      {"tap 10 y\n", "line 1: tap wants two numbers, not '10 y'"},
      {"tap 541 10\n", "line 1: tap 541 10 is off the 540 x 960 screen"},
      {"shot picture.jpg\n", "line 1: shot wants a file name ending in .png, not 'picture.jpg'"},
      {"# fine\nbuttons now\n", "line 2: 'buttons now' should read: buttons"},
      {"press Two Words\n", "line 1: 'press Two Words' should read: press NAME"},
  };
  for (const Case& c : cases) {
    const ParsedScript s = ParseScript(c.script);
    EXPECT_EQ(s.error, c.error) << c.script;
    // The first case has a valid scene line before the bad one, and even that must not be handed
    // out.
    EXPECT_TRUE(s.commands.empty());
  }
}

}  // namespace
}  // namespace platform_sdl
