// Scripted play through the real program: the game's own loop, its clock
// stepped without waiting, the script's checks deciding the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/temp_folder.h"

namespace platform_sdl {
namespace {

// The status stays -1 unless the command exited normally, so it cannot be mistaken for an exit
// status.
struct ScriptRun {
  int status = -1;
  std::string out, err;
};

// Run matchstick --script with the script text and further options, saves
// in the test's folder.
ScriptRun RunScript(const TempFolder& folder, const std::string& script, const std::string& options = "") {
  WriteWholeFile(folder / "play.txt", script);
  // The two streams go to separate files: what the script prints can then be compared whole, while
  // messages and timing on standard error are searched.
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + MATCHSTICK_PROGRAM +
                              "' --script '" + (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "' --lang en " + options + " >'" +
                              (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "'";
  ScriptRun run;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not the exit status, so it has to be unpacked before it is
  // compared.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadWholeFile(folder / "out.txt");
  run.err = ReadWholeFile(folder / "err.txt");
  return run;
}

TEST(ScriptProgram, PlaysStageOneOneToItsClearByTaps) {
  TempFolder folder;
  const auto png = folder / "clear.png";
  // The scene is Game before and after the clear, so expect-scene alone would not prove the clear;
  // the ClearNextButton in the listing does. The line after quit would fail if it were played, so
  // status 0 also shows that quit stops the script there.
  const ScriptRun run = RunScript(folder,
                                  "wait 2\n"
                                  "tap 100 790\n"  // the spare match in the tray
                                  "wait 1\n"
                                  "tap 288 640\n"  // the faint slot that makes 8 + 0 = 8
                                  "wait 6\n"
                                  "expect-scene Game\n"
                                  "buttons\n"
                                  "shot " + png.string() + "\n"
                                  "quit\n"
                                  "expect-scene NeverReached\n",
                                  "--stage 1-1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("ClearNextButton "), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_NE(run.err.find("script: "), std::string::npos) << "the run reports its timing";
}

TEST(ScriptProgram, AFailedLineEndsTheRunWithItsNumberAndWhy) {
  struct Case {
    const char* script;
    const char* says;
  };
  // Lines are numbered from 1, and each script fails on its second. The first one has a third line
  // that would take a picture, to show that nothing after the failure is played.
  const Case cases[] = {
      {"scene\nexpect-scene Index\nshot never.png\n",
       "line 2: expect-scene Index: expected the scene Index, but the scene is Game"},
      {"wait 0.1\npress MenuButton\n",
       "line 2: press MenuButton: no interactable button named MenuButton on screen; on screen: "},
      {"wait 0.1\nfly away\n", "line 2: unknown command 'fly'"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps a save left by one run out of the next.
    TempFolder folder;
    const ScriptRun run = RunScript(folder, c.script, "--stage 1-1");
    EXPECT_EQ(run.status, 1) << c.script;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The script gives a bare file name, which would land in the working folder the program
    // inherits from this test.
    EXPECT_FALSE(std::filesystem::exists("never.png"));
  }
  TempFolder folder;
  const std::string missing = (folder / "missing.txt").string();
  const int raw = std::system((std::string("SDL_VIDEODRIVER=dummy '") + MATCHSTICK_PROGRAM + "' --script '" +
                               missing + "' --data-dir '" + folder.path().string() + "' 2>/dev/null")
                                  .c_str());
  // A script that is missing ends with 1, unlike the files in the next test, which are refused
  // with 2.
  EXPECT_EQ(WEXITSTATUS(raw), 1);
}

// Only a regular file of at most 1 MiB is played; anything else is refused before the game
// starts (no data folder is made): a folder, a pipe nobody writes to, an endless device.
TEST(ScriptProgram, AScriptThatIsNoRegularFileOrTooLargeIsRefusedWithExitTwo) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a_folder");
  // Opening a pipe for reading normally waits until somebody opens it for writing. A program that
  // opened this one in that way before looking at its type would hang here instead of failing.
  ASSERT_EQ(::mkfifo((folder / "a_pipe").c_str(), 0600), 0);
  // 1 << 20 is 1048576, so this file is one byte over the limit, the smallest size that is
  // refused.
  WriteWholeFile(folder / "large.txt", std::string((1 << 20) + 1, '\n'));
  struct Case {
    std::string script;
    const char* says;
  };
  const Case cases[] = {
      {(folder / "a_folder").string(), "is not a regular file"},
      {(folder / "a_pipe").string(), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {(folder / "large.txt").string(), "is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + MATCHSTICK_PROGRAM +
                                "' --script '" + c.script + "' --data-dir '" + (folder / "data").string() + "' 2>'" +
                                (folder / "err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << c.script;
    EXPECT_NE(ReadWholeFile(folder / "err.txt").find(c.says), std::string::npos) << ReadWholeFile(folder / "err.txt");
    // The cases can share one data folder because none of them may make it.
    EXPECT_FALSE(std::filesystem::exists(folder / "data")) << c.script;
  }
}

TEST(ScriptProgram, PrintsTheSceneAndTheButtonsWithTheirCentresAndCaptions) {
  TempFolder folder;
  const ScriptRun run = RunScript(folder, "wait 3\nscene\nbuttons\n", "--stage 1-1");
  EXPECT_EQ(run.status, 0) << run.err;
  // Each line holds the name, the centre's x and y, and the caption in quotes. The comparison is
  // exact, so moving a button, renaming it or changing the order of the listing fails here.
  EXPECT_EQ(run.out,
            "Game\nPauseButton 74 907 \"Esc\"\nRuleButton 205 907 \"?\"\nRetryButton 335 907 \"R\"\n"
            "HintButton 466 907 \"H\"\nUndoButton 466 787 \"Undo\"\n");
}

// The hint count of the save file in folder's data.
int SavedHints(const TempFolder& folder) {
  // The save keeps two arrays side by side, where the value at an index belongs to the key at the
  // same index. Each value is a string that itself holds JSON, hence the second parse below.
  const auto file = nlohmann::json::parse(ReadWholeFile(folder / "data" / "Quorvel.Matchstick.savedata.json"));
  for (std::size_t i = 0; i < file["keys"].size(); ++i)
    if (file["keys"][i] == "player") return nlohmann::json::parse(file["values"][i].get<std::string>())["hints"];
  // No entry for the player gives -1, which cannot pass for the count a test expects.
  return -1;
}

TEST(ScriptProgram, AVideoOverTheHomeScreenTakesThePressesAndTheBackKeyEndsItWithoutReward) {
  TempFolder folder;
  // The script lists the buttons twice, once with the video up and once well after it was closed,
  // and the output is cut into those two parts below.
  const ScriptRun run = RunScript(folder,
                                  "wait 2\n"
                                  "press MovieButton\n"
                                  "wait 1\n"
                                  "buttons\n"
                                  "key escape\n"  // ends the video early
                                  "wait 6\n"      // past where its countdown would have ended
                                  "buttons\n",
                                  "--ads ok");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto close = run.out.find("AdCloseButton");
  // The cut below starts from this position, so the test cannot go on without it.
  ASSERT_NE(close, std::string::npos) << run.out;
  // The first listing is taken to end with the line of the close button, its newline included. A
  // button listed after that one would fall into the second part, and if covered would fail the
  // check there.
  const std::string during = run.out.substr(0, run.out.find('\n', close) + 1);
  const std::string after = run.out.substr(during.size());
  EXPECT_NE(during.find("MovieButton"), std::string::npos) << run.out;
  EXPECT_NE(during.find("(covered)"), std::string::npos) << "the home screen lies under the video: " << run.out;
  // 270 is the middle of a picture 540 wide.
  EXPECT_NE(during.find("AdCloseButton 270 "), std::string::npos) << run.out;
  EXPECT_EQ(after.find("AdCloseButton"), std::string::npos) << "the video is gone: " << run.out;
  EXPECT_EQ(after.find("(covered)"), std::string::npos) << run.out;
  EXPECT_NE(after.find("MovieButton"), std::string::npos) << run.out;
  // The hints are read from the file rather than the screen, so this also shows that no reward was
  // saved during the six seconds after the key.
  EXPECT_EQ(SavedHints(folder), 10) << "a new player's ten, and no hint for a video ended early";
}

}  // namespace
}  // namespace platform_sdl
