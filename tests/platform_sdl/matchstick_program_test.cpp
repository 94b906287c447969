// The program itself, run as a player or a script would run it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "build_settings.h"
#include "platform/sdl/game_session.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace platform_sdl {
namespace {

// Standard output and error together.
ProgramRun Matchstick(const std::string& args) {
  // Variables set in front of the program hold for that one command, and the dummy drivers let it
  // run with neither display nor sound device. The shell splits args into words, so a caller puts
  // its own single quotes round a path.
  return RunCommand(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + MATCHSTICK_PROGRAM + "' " + args +
                    " 2>&1");
}

// A picture file decoded to four bytes a pixel, whatever format it was stored in. The surface
// stays null when the file cannot be loaded, so a test checks it before it calls At or
// TitlePixels.
struct Shot {
  SDL_Surface* surface = nullptr;
  explicit Shot(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      // RGBA32 names the order of the bytes in memory, red first on any machine, and At counts on
      // that. The conversion makes a second surface, so the loaded one is freed right after.
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // SDL takes a null surface here and does nothing, so a failed load needs no check.
  ~Shot() { SDL_FreeSurface(surface); }
  SDL_Color At(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than four times the width. With a pitch of
    // 2160, the pixel at x 3, y 2 starts at byte 2 * 2160 + 3 * 4 = 4332.
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels of the title's cream-white letters in a band of rows.
  int TitlePixels(int fromY, int toY) const {
    int n = 0;
    // The last row is left out: 180 to 290 reads the 110 rows 180 to 289.
    for (int y = fromY; y < toY; ++y)
      for (int x = 0; x < surface->w; ++x) {
        const SDL_Color c = At(x, y);
        // The comparison adds 1 or 0. All three limits must be passed, so (250, 240, 200) counts
        // and a saturated orange such as (240, 140, 50) does not.
        n += c.r > 220 && c.g > 200 && c.b > 160;
      }
    return n;
  }
};

TEST(MatchstickProgram, AnswersVersionAndHelp) {
  const ProgramRun version = Matchstick("--version");
  EXPECT_EQ(version.status, 0);
  // The whole output is compared, so a stray warning on standard error fails this too.
  EXPECT_EQ(version.output, std::string("matchstick ") + build_settings::kVersion + "\n");
  const ProgramRun help = Matchstick("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
  // The keys a desktop player needs, each on a line of its own.
  for (const char* key :
       {"\n  H ", "\n  R ", "\n  Ctrl+Z, Backspace ", "\n  Escape ", "\n  arrows, Tab", "\n  F11, Alt+Enter "})
    EXPECT_NE(help.output.find(key), std::string::npos) << key;
}

TEST(MatchstickProgram, ABadCommandLineExitsWithStatusTwoAndSaysWhy) {
  // Status 2 stands for a command line that was refused; a run that fails later, as with an
  // unwritable screenshot, ends with 1. A script can tell the two apart.
  for (const char* args : {"--lang de", "--frames 3", "--stage 9-9", "--what"}) {
    const ProgramRun run = Matchstick(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.output.find("matchstick: "), std::string::npos) << args << ": " << run.output;
  }
}

TEST(MatchstickProgram, StageOptionIsRefusedPlainlyWhenTheBuildHasNoPuzzleScreen) {
  // The skip returns from the test at once. The next test asks the same question the other way
  // round, so in any one build exactly one of the two goes on to run the program.
  if (CanLaunchStage()) GTEST_SKIP() << "this build opens stages directly";
  const ProgramRun run = Matchstick("--stage 1-1 --screenshot /dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("--stage is not available"), std::string::npos) << run.output;
}

TEST(MatchstickProgram, OpensAStageDirectlyWhenTheBuildHasThePuzzleScreen) {
  if (!CanLaunchStage()) GTEST_SKIP() << "this build has no puzzle screen";
  TempFolder folder;
  const auto png = folder.path() / "stage.png";
  const ProgramRun run = Matchstick("--stage 1-1 --screenshot '" + png.string() + "' --frames 5 --lang en --data-dir '" +
                                    folder.path().string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(MatchstickProgram, ScreenshotsTheFirstScreenWithoutADisplayInBothLanguages) {
  TempFolder folder;
  // Neither of these two levels exists yet, so the program has to make the parent folder as well.
  const auto data = folder.path() / "saves" / "nested";
  // Both pictures outlive the loop, because they are compared with each other pixel by pixel after
  // it.
  std::vector<std::unique_ptr<Shot>> shots;
  for (const char* lang : {"en", "ja"}) {
    const auto png = folder.path() / (std::string(lang) + ".png");
    const ProgramRun run = Matchstick("--screenshot '" + png.string() + "' --frames 30 --lang " + lang + " --data-dir '" +
                               data.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    shots.push_back(std::make_unique<Shot>(png));
    const Shot& shot = *shots.back();
    // This must end the test rather than just note a failure, since the lines below read through
    // the surface.
    ASSERT_NE(shot.surface, nullptr) << "not a PNG: " << png;
    // The fixed rows and columns in the rest of this test are places in a picture of exactly this
    // size.
    EXPECT_EQ(shot.surface->w, 540);
    EXPECT_EQ(shot.surface->h, 960);
    EXPECT_GT(shot.TitlePixels(180, 290), 500) << lang << ": no title near the top";
    // The home screen's play button: orange across the middle.
    int orange = 0;
    // The block is 300 by 80, or 24000 pixels, so the 5000 asked for below is about a fifth of it.
    // That leaves room for a caption or symbol on the button and for its shape.
    for (int y = 360; y < 440; ++y)
      for (int x = 120; x < 420; ++x) {
        const SDL_Color c = shot.At(x, y);
        orange += c.r > 200 && c.g > 110 && c.g < 170 && c.b < 90;
      }
    EXPECT_GT(orange, 5000) << lang << ": no play button in the middle";
  }
  EXPECT_TRUE(std::filesystem::is_directory(data)) << "the data folder is made when missing";

  int differing = 0;
  for (int y = 180; y < 290; ++y)
    for (int x = 0; x < 540; ++x) {
      const SDL_Color a = shots[0]->At(x, y), b = shots[1]->At(x, y);
      // Bytes widen to int before the subtraction, so 20 - 230 gives -210 and counts as 210
      // instead of wrapping round. Red alone is enough to tell light letters from what lies behind
      // them.
      differing += std::abs(a.r - b.r) > 60;
    }
  EXPECT_GT(differing, 300) << "the English and Japanese titles look the same";
}

// With no display SDL would start a driver that draws nowhere, and the game would run unseen,
// holding its data folder, until killed.
TEST(MatchstickProgram, AWindowRunWithNoDisplayEndsWithStatusOneSaysWhyAndLeavesTheDataFolderAlone) {
  TempFolder folder;
  const auto data = folder.path() / "data";
  // Matchstick() is not used here because it names the dummy driver, and a driver named in
  // SDL_VIDEODRIVER would be used without looking for a display. The variable is also removed in
  // case the tests themselves were started with it.
  const ProgramRun run = RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '") +
                                    MATCHSTICK_PROGRAM + "' --data-dir '" + data.string() + "' 2>&1");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("matchstick: no display to show the game on"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(data)) << "nothing was made or locked";
}

TEST(MatchstickProgram, AnUnwritableScreenshotIsAFailure) {
  TempFolder folder;
  // The data folder exists, so the missing folders above the picture are what makes this run fail.
  const ProgramRun run = Matchstick("--screenshot '" + (folder.path() / "no" / "such" / "dir" / "x.png").string() +
                             "' --frames 1 --data-dir '" + folder.path().string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace platform_sdl

namespace platform_sdl {
namespace {

TEST(MatchstickProgram, AStageRunLeavesASaveFileAndAnUnreadableOneIsToldLeftAloneAndEndsTheRun) {
  TempFolder folder;
  const auto save = folder.path() / "Quorvel.Matchstick.savedata.json";
  // Both runs get the same arguments, so the save file is the only thing that differs for the
  // second.
  const std::string args = "--stage 1-1 --frames 60 --lang en --data-dir '" + folder.path().string() +
                           "' --screenshot '" + (folder.path() / "out.png").string() + "'";
  ProgramRun run = Matchstick(args);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(save));

  // JSON cut off inside its second array, as a half-written file would be.
  const std::string broken = "{\"keys\": [\"player\"], \"values\": [";
  WriteWholeFile(save, broken);
  run = Matchstick(args);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("Your saved progress could not be read"), std::string::npos) << run.output;
  // Compared byte for byte: a run that wrote a new save over the damaged one would destroy what
  // the player might still recover.
  EXPECT_EQ(ReadWholeFile(save), broken);
}

}  // namespace
}  // namespace platform_sdl
