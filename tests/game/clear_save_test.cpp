// A clear is saved once, the moment the solving move lands: before the goal banner and the
// celebration, so a game closed or killed while they play keeps the clear.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/application.h"
#include "game_screen_rig.h"
#include "progress/posix_save_file_system.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "sample_stages.h"
#include "tests/support/temp_folder.h"

namespace game_test {
namespace {

using progress::SaveController;
using progress::SaveData;

// The real file system, counting the times the save file (not its backup) is replaced.
class CountingFileSystem : public progress::PosixSaveFileSystem {
 public:
  int saveFileWrites = 0;
  void Replace(const std::string& from, const std::string& to) override {
    PosixSaveFileSystem::Replace(from, to);
    if (to.ends_with(SaveData::FileName())) ++saveFileWrites;
  }
};

// The player record as the save file on disk holds it.
progress::Player PlayerOnDisk() {
  SaveData::DiscardStore();
  return SaveData::GetClass<progress::Player>("player", {});
}

// A new data folder for the test, the save store made again from it.
class FreshDataFolder {
 public:
  FreshDataFolder() : previous_(engine::Application::PersistentDataPath()) {
    engine::Application::SetPersistentDataPath(folder_.path().string());
    SaveData::DiscardStore();
  }
  ~FreshDataFolder() {
    SaveData::UseFileSystem(nullptr);
    engine::Application::SetPersistentDataPath(previous_);
    SaveData::DiscardStore();
  }

 private:
  TempFolder folder_{"clear_save"};
  std::string previous_;
};

struct ClearCase {
  const char* what;
  int stage;          // of level 1
  int clearedBefore;  // other stages of level 1 cleared before, from stage 1 on
  bool replay;
  int clearCount;
  int hintsAfter;     // in the record saved at the goal
  int clearCountAfter;
};

class ClearSave : public GameScreenTest, public testing::WithParamInterface<ClearCase> {
 protected:
  // Stages 1 to `cleared` of level 1 cleared, then stage L-S of SquaresMove opened.
  void Open(int stage, int cleared, bool replay, int clearCount) {
    for (int s = 1; s <= 50 && cleared > 0; ++s)
      if (s != stage) SaveController::player.stars[s - 1] = 1, --cleared;
    if (replay) SaveController::player.stars[stage - 1] = 1;
    SaveController::player.clearCount = clearCount;
    SaveController::Save();
    resources.Write(1, stage, board_test::SquaresMove());
    Launch(1, stage);
    driver.StepSeconds(kOpening);
  }
  // The two taps of the answer, run until the solving flight has landed.
  void PlayTheAnswer() {
    TapSlot(0, 59);
    driver.StepSeconds(0.3);
    TapSlot(0, 57);
    driver.StepSeconds(0.25);
    ASSERT_TRUE(board->CelebrationUnderWay());
  }
  FreshDataFolder data;
};

TEST_P(ClearSave, OneWriteOfTheSaveFileWhenTheGoalIsReachedAndNoneWhileTheClearPlays) {
  const ClearCase& c = GetParam();
  Open(c.stage, c.clearedBefore, c.replay, c.clearCount);
  auto files = std::make_shared<CountingFileSystem>();
  SaveData::UseFileSystem(files);
  SaveData::DiscardStore();
  PlayTheAnswer();
  EXPECT_EQ(files->saveFileWrites, 1) << "at the goal";
  const progress::Player saved = PlayerOnDisk();
  EXPECT_EQ(saved.stars[c.stage - 1], 1);
  EXPECT_EQ(saved.hints, c.hintsAfter);
  EXPECT_EQ(saved.clearCount, c.clearCountAfter);

  driver.StepSeconds(kSolvedToClearDialog);
  EXPECT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(files->saveFileWrites, 1) << "the banner, the celebration and the dialogs only show the clear";
}

INSTANTIATE_TEST_SUITE_P(
    Clears, ClearSave,
    testing::Values(ClearCase{"FirstClear", 4, 3, false, 0, 10, 1},
                    ClearCase{"HintStage", 10, 9, false, 0, 11, 1},
                    ClearCase{"LevelComplete", 50, 49, false, 0, 10, 1},  // its hint waits for the close
                    ClearCase{"ReviewStage", 7, 6, false, 0, 10, 1},
                    ClearCase{"Replay", 3, 3, true, 4, 10, 5},
                    ClearCase{"LuckyReplay", 3, 3, true, 15, 10, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The hint of a hint stage that completes its level waits for the announcement to close; it is
// held in the save file from the goal on, so a game closed before the close keeps it too.
TEST_F(ClearSave, AHeldHintIsInTheSaveFileAndTheNextLoadOfTheRecordHandsItOut) {
  Open(50, 49, false, 0);
  PlayTheAnswer();
  driver.StepSeconds(kSolvedToClearDialog);
  ASSERT_TRUE(Shown("ReviewDialog"));
  EXPECT_EQ(SaveController::player.hints, 10);
  SaveData::DiscardStore();
  EXPECT_TRUE(SaveData::ContainsKey("heldHint"));

  // The next start, as after a kill now: the record is loaded with its hint.
  SaveController::player = progress::Player{};
  driver.world().CreateObject("SaveController")->AddComponent<SaveController>();
  EXPECT_EQ(SaveController::player.hints, 11);
  EXPECT_EQ(PlayerOnDisk().hints, 11);
  EXPECT_FALSE(SaveData::ContainsKey("heldHint"));
}

TEST_F(ClearSave, AHeldHintClosedOutOfItsDialogIsGivenOnce) {
  Open(50, 49, false, 0);
  PlayTheAnswer();
  driver.StepSeconds(kSolvedToClearDialog);
  PressKey("escape");
  EXPECT_EQ(SaveController::player.hints, 11);
  EXPECT_EQ(PlayerOnDisk().hints, 11);
  EXPECT_FALSE(SaveData::ContainsKey("heldHint"));
  driver.world().CreateObject("SaveController")->AddComponent<SaveController>();
  EXPECT_EQ(SaveController::player.hints, 11);
}

// Killed while the celebration dances, the game keeps the clear: the next start finds it.
TEST_F(GameScreenTest, AGameKilledDuringTheCelebrationKeepsTheClear) {
  FreshDataFolder data;
  for (int s = 0; s < 3; ++s) SaveController::player.stars[s] = 1;  // 1-1 to 1-3
  SaveController::Save();
  resources.Write(1, 4, board_test::SquaresMove());
  Launch(1, 4);
  driver.StepSeconds(kOpening);

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    TapSlot(0, 59);
    driver.StepSeconds(0.3);
    TapSlot(0, 57);
    driver.StepSeconds(0.8);  // the flight has landed; the goal banner slides in
    const bool banner = board->CelebrationUnderWay();
    driver.StepSeconds(2.0);  // the banner has gone, the shapes hop
    const char state = banner && board->CelebrationUnderWay() && !Shown("ClearDialog") ? 'c' : 'x';
    if (::write(ready[1], &state, 1) != 1) ::_exit(3);
    for (;;) ::pause();  // the kill comes while the celebration is on the screen
  }
  ::close(ready[1]);
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(state, 'c') << "the child was not in the celebration when it was killed";

  const progress::Player relaunched = PlayerOnDisk();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(relaunched.stars[s], 1) << "stage 1-" << s + 1;
  EXPECT_EQ(relaunched.clearCount, 1);
}

}  // namespace
}  // namespace game_test
