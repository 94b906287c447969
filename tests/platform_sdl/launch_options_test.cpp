/*
 * Feeds argument lists, without the program name, to ParseLaunchOptions and checks the result,
 * which is either a set of options or an error text. Accepted lists are compared value by value,
 * while refused ones only have to mention a given fragment, so the rest of a message may be
 * reworded. The decision on verbose logging is tested on top of the parser: it combines the parsed
 * options with an environment value that the test passes in itself.
 */
#include "platform/sdl/launch_options.h"

#include <gtest/gtest.h>

#include "build_settings.h"

namespace platform_sdl {
namespace {

using engine::SystemLanguage;

TEST(LaunchOptions, NoArgumentsStartTheGameInAWindow) {
  const ParsedOptions p = ParseLaunchOptions({});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_FALSE(p.options.help || p.options.version || p.options.fullscreen || p.options.verbose);
  EXPECT_FALSE(p.options.language.has_value());
  EXPECT_FALSE(p.options.stage.has_value());
  EXPECT_TRUE(p.options.screenshotPath.empty());
  EXPECT_TRUE(p.options.dataDir.empty());
  // The default is filled in even without a screenshot, so this number alone cannot tell whether
  // --frames was given.
  EXPECT_EQ(p.options.frames, 30);
}

TEST(LaunchOptions, ReadsEveryOptionInBothSpellings) {
  // Both lists make the same request, once with each value as its own argument and once joined by
  // "=". The --fullscreen flag takes no value and so looks the same in both.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--lang", "ja", "--data-dir", "/tmp/saves", "--stage", "6-50", "--screenshot", "shot.png", "--frames", "12",
            "--seed", "18446744073709551615", "--fullscreen", "--ads", "nofill"},
           {"--lang=ja", "--data-dir=/tmp/saves", "--stage=6-50", "--screenshot=shot.png", "--frames=12",
            "--seed=18446744073709551615", "--fullscreen", "--ads=nofill"}}) {
    const ParsedOptions p = ParseLaunchOptions(args);
    ASSERT_TRUE(p.ok()) << p.error;
    const LaunchOptions& o = p.options;
    EXPECT_EQ(o.language, SystemLanguage::Japanese);
    EXPECT_EQ(o.dataDir, "/tmp/saves");
    // An ASSERT, because the next lines dereference the optional.
    ASSERT_TRUE(o.stage.has_value());
    EXPECT_EQ(o.stage->level, 6);
    EXPECT_EQ(o.stage->stage, 50);
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.frames, 12);
    // This is 2^64 - 1, the largest unsigned 64-bit value, so reading the seed through a signed
    // type would fail here.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.adFill, "nofill");
  }
  EXPECT_EQ(ParseLaunchOptions({"--script", "play.txt"}).options.scriptPath, "play.txt");
  // The limit itself is still accepted; the refused cases further down start at one frame more,
  // 3601.
  EXPECT_EQ(ParseLaunchOptions({"--screenshot", "a.png", "--frames", std::to_string(kMaxFrames)}).options.frames, kMaxFrames);
}

TEST(LaunchOptions, HelpAndVersion) {
  EXPECT_TRUE(ParseLaunchOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseLaunchOptions({"-h"}).options.help);
  EXPECT_TRUE(ParseLaunchOptions({"--version"}).options.version);
  EXPECT_EQ(VersionText(), std::string("matchstick ") + build_settings::kVersion);
  EXPECT_NE(UsageText().find("--screenshot FILE"), std::string::npos);
}

TEST(LaunchOptions, TheLogIsVerboseByOptionOrVariable) {
  struct Case {
    std::vector<std::string> args;
    const char* variable;  // MATCHSTICK_VERBOSE
    bool verbose;
  };
  // Unset, empty and "0" all leave the log quiet, "1" and "yes" turn it on, and the option is
  // enough without the variable.
  const Case cases[] = {
      {{}, nullptr, false}, {{}, "", false},   {{}, "0", false},
      {{}, "1", true},      {{}, "yes", true}, {{"--verbose"}, nullptr, true},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = ParseLaunchOptions(c.args);
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(WantsVerboseLog(p.options, c.variable), c.verbose) << (c.variable ? c.variable : "(unset)");
  }
}

TEST(LaunchOptions, EnglishIsAcceptedToo) {
  EXPECT_EQ(ParseLaunchOptions({"--lang", "en"}).options.language, SystemLanguage::English);
}

TEST(LaunchOptions, RejectsWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // The fragments tell the kinds of failure apart. "7-1" is well formed but out of range, while
  // "-1-1" already fails as a format. "3601" is a number beyond the limit, but 99999999999 does
  // not fit a 32-bit int and is reported like "10x". "--lang" lacks a value, whereas "--lang=" has
  // an empty one that matches no language.
  const Case cases[] = {
      {{"--lang"}, "--lang needs a value"},
      {{"--lang", "fr"}, "en or ja"},
      {{"--lang="}, "en or ja"},
      {{"--stage", "1"}, "LEVEL-STAGE"},
      {{"--stage", "a-b"}, "LEVEL-STAGE"},
      {{"--stage", "1-2-3"}, "LEVEL-STAGE"},
      {{"--stage", "0-1"}, "outside"},
      {{"--stage", "7-1"}, "outside"},
      {{"--stage", "1-51"}, "outside"},
      {{"--stage", "-1-1"}, "LEVEL-STAGE"},
      {{"--screenshot", "a.png", "--frames", "0"}, "from 1 to 3600"},
      {{"--screenshot", "a.png", "--frames", "-3"}, "from 1 to 3600"},
      {{"--screenshot", "a.png", "--frames", "3601"}, "from 1 to 3600"},
      {{"--screenshot", "a.png", "--frames", "100000"}, "from 1 to 3600"},
      {{"--screenshot", "a.png", "--frames", "10x"}, "whole number"},
      {{"--screenshot", "a.png", "--frames", "99999999999"}, "whole number"},
      {{"--frames", "5"}, "only applies with --screenshot"},
      {{"--screenshot="}, "file name"},
      {{"--data-dir="}, "folder"},
      {{"--seed", "-1"}, "whole number"},
      {{"--fullscreen=yes"}, "takes no value"},
      {{"--sound"}, "unknown option '--sound'"},
      {{"--ads", "sometimes"}, "ok, nofill or error"},
      {{"--script="}, "file name"},
      {{"--script", "a.txt", "--screenshot", "a.png"}, "cannot be used together"},
      {{"level1"}, "unknown option 'level1'"},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = ParseLaunchOptions(c.args);
    EXPECT_FALSE(p.ok()) << testing::PrintToString(c.args);
    EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
  }
}

// Repeating an option is no error.
TEST(LaunchOptions, ALaterValueReplacesAnEarlierOne) {
  const ParsedOptions p = ParseLaunchOptions({"--lang", "ja", "--lang", "en"});
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.options.language, SystemLanguage::English);
}

}  // namespace
}  // namespace platform_sdl
