// The whole program driven by scripts through its real loop: a new player
// from launch to the clear of 1-1 and back to the stage grid, the daily
// present across runs a day apart, and a video watched for a hint.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "progress/local_date_time.h"
#include "progress/player.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

class MenusScript : public testing::Test {
 protected:
  // Run the game on script (one command a line) with extra options.
  ProgramRun Play(const std::string& script, const std::string& options = "") {
    const auto file = folder_.path() / ("script" + std::to_string(++runs_) + ".txt");
    std::ofstream(file) << script;
    return RunCommand(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + MATCHSTICK_PROGRAM +
                      "' --lang en --data-dir '" + Data() + "' --script '" + file.string() + "' " + options + " 2>&1");
  }
  std::string Data() const { return (folder_.path() / "data").string(); }
  std::string SaveFile() const { return Data() + "/Quorvel.Matchstick.savedata.json"; }
  // The file's record as JSON, read or written back whole.
  nlohmann::json Record() {
    std::ifstream in(SaveFile());
    const nlohmann::json file = nlohmann::json::parse(in);
    for (std::size_t i = 0; i < file["keys"].size(); ++i)
      if (file["keys"][i] == "player") return nlohmann::json::parse(file["values"][i].get<std::string>());
    return {};
  }
  void WriteRecord(const nlohmann::json& record) {
    std::ifstream in(SaveFile());
    nlohmann::json file = nlohmann::json::parse(in);
    in.close();
    for (std::size_t i = 0; i < file["keys"].size(); ++i)
      if (file["keys"][i] == "player") file["values"][i] = record.dump();
    std::ofstream(SaveFile()) << file.dump();
  }

  TempFolder folder_{"menus_script"};
  int runs_ = 0;
};

TEST_F(MenusScript, ANewPlayerClearsOneOneAndComesBackToTheGridWithItCleared) {
  const ProgramRun run = Play(R"(wait 2
press PlayButton
wait 1
# level 1, then stage 1 at the top left of the grid
tap 270 197
wait 1
tap 68 185
wait 1.5
expect-scene Game
wait 4
tap 100 790
wait 1
tap 288 640
wait 8
press ClearNextButton
wait 4
press PauseButton
wait 1
press PauseStageSelectButton
wait 1.5
expect-scene Index
buttons
quit
)");
  ASSERT_EQ(run.status, 0) << run.output;
  // The stage grid is on top: its back button is not covered.
  EXPECT_NE(run.output.find("StageBackButton 59 62 \"\"\n"), std::string::npos) << run.output;
  const nlohmann::json record = Record();
  EXPECT_EQ(record["stars"][0], 1);
  EXPECT_EQ(record["stars"][1], -1);
  EXPECT_FALSE(record["isFirst"].get<bool>());
}

TEST_F(MenusScript, TheDailyPresentIsTakenAgainOnceADayHasPassed) {
  const std::string take = "wait 1\npress PresentButton\nwait 1\npress dairyPresentDialogOk\nwait 1\nquit\n";
  ASSERT_EQ(Play(take).status, 0);
  EXPECT_EQ(Record()["hints"], 11);
  // The next start, soon after: the button cannot be pressed.
  const ProgramRun again = Play(take);
  EXPECT_EQ(again.status, 1) << again.output;
  EXPECT_EQ(Record()["hints"], 11);

  // The last exit a day earlier: the time away covers the wait.
  nlohmann::json record = Record();
  const auto exit = progress::ParseDateTime(record["exitTimeStr"].get<std::string>());
  ASSERT_TRUE(exit);
  record["exitTimeStr"] = progress::FormatDateTime(*exit - std::chrono::hours(24));
  WriteRecord(record);
  const ProgramRun nextDay = Play(take);
  ASSERT_EQ(nextDay.status, 0) << nextDay.output;
  EXPECT_EQ(Record()["hints"], 12);
  EXPECT_GT(Record()["waitDelta"].get<int>(), 0) << "the wait starts again";
}

// The moment the next present comes, by the record: its exit time plus its wait.
std::chrono::system_clock::time_point PresentDue(const nlohmann::json& record) {
  const auto exit = progress::ParseDateTime(record["exitTimeStr"].get<std::string>());
  EXPECT_TRUE(exit);
  return exit.value_or(progress::DateTime{}) + std::chrono::seconds(record["waitDelta"].get<int>());
}

TEST_F(MenusScript, ThePresentsWaitRunsOnTheLevelListAndWhileTheGameIsClosed) {
  using std::chrono::seconds;
  // A minute on the level list after taking the present (the script's clock runs with its waits).
  ASSERT_EQ(Play("wait 1\npress PresentButton\nwait 1\npress dairyPresentDialogOk\nwait 1\npress PlayButton\n"
                 "wait 60\npress LevelBackButton\nwait 2\nquit\n")
                .status,
            0);
  const nlohmann::json first = Record();
  const int left = first["waitDelta"].get<int>();
  EXPECT_LE(left, progress::Player::kPresentWait - 60) << "the minute on the level list counts";
  EXPECT_GE(left, progress::Player::kPresentWait - 66);

  // The game stays closed a quarter of the wait: the next run's record names the same moment.
  const seconds away(progress::Player::kPresentWait / 4);
  nlohmann::json moved = first;
  moved["exitTimeStr"] = progress::FormatDateTime(*progress::ParseDateTime(first["exitTimeStr"].get<std::string>()) - away);
  WriteRecord(moved);
  const auto due = PresentDue(moved);
  const auto before = std::chrono::system_clock::now();
  ASSERT_EQ(Play("wait 1\npress PlayButton\nwait 5\npress LevelBackButton\nwait 1\nquit\n").status, 0);
  const auto after = std::chrono::system_clock::now();
  const nlohmann::json second = Record();
  // It left about seven script seconds after its start, somewhere between before and after.
  const auto secondsTo = [&](auto from) { return std::chrono::duration_cast<seconds>(due - from).count(); };
  EXPECT_LE(second["waitDelta"].get<int>(), secondsTo(before) - 6);
  EXPECT_GE(second["waitDelta"].get<int>(), secondsTo(after) - 9);
  EXPECT_LT(second["waitDelta"].get<int>(), left - away.count() + 70) << "the time away counts";
  EXPECT_NEAR(std::chrono::duration<double>(PresentDue(second) - due).count(), 0, 1.0);
  EXPECT_EQ(second["hints"], 11);
}

TEST_F(MenusScript, AVideoWatchedOnTheHomeScreenGivesAHint) {
  const ProgramRun watched = Play(R"(wait 2
press MovieButton
wait 7
press AdCloseButton
wait 1
press hintDialogOk
wait 1
quit
)",
                           "--ads ok");
  ASSERT_EQ(watched.status, 0) << watched.output;
  EXPECT_EQ(Record()["hints"], 11);

  const ProgramRun none = Play("wait 2\npress MovieButton\nwait 1\npress movieDialogOk\nwait 1\nquit\n", "--ads nofill");
  ASSERT_EQ(none.status, 0) << none.output;
  EXPECT_EQ(Record()["hints"], 11);
}

}  // namespace
