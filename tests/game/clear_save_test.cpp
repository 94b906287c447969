// A clear is saved once, the moment the solving move lands: before the goal banner and the
// celebration, so a game closed or killed while they play keeps the clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/core/digits.h"
#include "board/core/puzzle_maker.h"
#include "board/core/share_code.h"
#include "engine/application.h"
#include "game/received_puzzle.h"
#include "game_screen_rig.h"
#include "progress/posix_save_file_system.h"
#include "progress/puzzle_shelf.h"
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
  const std::filesystem::path& path() const { return folder_.path(); }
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
                    ClearCase{"LevelComplete", 50, 49, false, 0, 11, 1},  // its hint comes with the clear
                    ClearCase{"ReviewStage", 7, 6, false, 0, 10, 1},
                    ClearCase{"Replay", 3, 3, true, 4, 10, 5},
                    ClearCase{"LuckyReplay", 3, 3, true, 15, 10, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// A hint held in the save file (by a build that gave the level end's hint when its announcement
// closed) is handed out by the next load of the record.
TEST_F(ClearSave, AHeldHintIsInTheSaveFileAndTheNextLoadOfTheRecordHandsItOut) {
  Open(50, 49, false, 0);
  SaveController::HoldHint();
  SaveController::Save();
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

TEST_F(ClearSave, TheLevelEndsHintIsGivenOnce) {
  Open(50, 49, false, 0);
  PlayTheAnswer();
  driver.StepSeconds(kSolvedToClearDialog);
  PressKey("escape");  // the clear dialog is left through its buttons: nothing more comes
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

  TapSlot(0, 59);
  driver.StepSeconds(0.3);
  TapSlot(0, 57);
  driver.StepSeconds(0.8);  // the flight has landed; the goal banner slides in
  const bool banner = board->CelebrationUnderWay();
  driver.StepSeconds(2.0);  // the banner has gone, the shapes hop
  ASSERT_TRUE(banner && board->CelebrationUnderWay() && !Shown("ClearDialog"))
      << "the celebration is not on the screen";

  // A kill now runs no more of the game: what the next start finds is the data folder as it
  // stands. It is copied while the celebration plays, and the next start reads the copy. (A
  // forked child killed here would do the same, but a fork while the services' threads hold
  // their locks can leave the child waiting on one for ever.)
  TempFolder killedAt{"clear_save_killed"};
  std::filesystem::copy(data.path(), killedAt.path(), std::filesystem::copy_options::recursive);
  engine::Application::SetPersistentDataPath(killedAt.path().string());
  const progress::Player relaunched = PlayerOnDisk();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(relaunched.stars[s], 1) << "stage 1-" << s + 1;
  EXPECT_EQ(relaunched.clearCount, 1);
}

// A puzzle from a share code is no stage of the levels: its clear marks it solved on the
// shelf, in the save file at the goal, and leaves the stars and the clear counter alone.
TEST_F(GameScreenTest, ASharedPuzzlesClearLandsOnTheShelfAndNotInTheStars) {
  FreshDataFolder data;
  SaveController::player.clearCount = 15;  // one more clear of a stage would be the lucky one
  SaveController::Save();
  game::ReadCode read = game::ReadShareCode(*board::EncodeShareCode(board_test::SquaresMove()).code);
  ASSERT_TRUE(read.puzzle);
  game::KeepOnShelf(*read.puzzle);
  Session().level = 0;
  Session().stage = 3;
  Session().received = read.puzzle;
  driver.world().LoadScene("Game");
  driver.Step(2);
  board = driver.world().FindObjectOfType<board::DragController>();
  controller = driver.world().FindObjectOfType<game::GameController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Text("levelNo"), "Puzzle");
  driver.StepSeconds(kOpening);

  SolveSquaresMove();
  ASSERT_TRUE(board->CelebrationUnderWay());
  SaveData::DiscardStore();
  const progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  EXPECT_TRUE(shelf.Puzzles()[0].solved);
  EXPECT_TRUE(shelf.Puzzles()[0].received);
  const progress::Player saved = PlayerOnDisk();
  EXPECT_EQ(saved.stars, progress::Player{}.stars) << "no star anywhere, not even on the session's 1-4";
  EXPECT_EQ(saved.clearCount, 15);

  driver.StepSeconds(kSolvedToClearDialog);
  EXPECT_TRUE(Shown("ClearDialog"));
  EXPECT_FALSE(Shown("LuckyDialog"));
  EXPECT_FALSE(Shown(controller->clearNextButton->gameObject()->name)) << "a shared puzzle has no next stage";
  EXPECT_EQ(Text("clearDailyText"), "");
}

// The game screen opened on a shared puzzle.
class SharedPuzzleScreen : public GameScreenTest {
 protected:
  void OpenShared(std::shared_ptr<const game::ReceivedPuzzle> puzzle) {
    Session().received = std::move(puzzle);
    driver.world().LoadScene("Game");
    driver.Step(2);
    board = driver.world().FindObjectOfType<board::DragController>();
    controller = driver.world().FindObjectOfType<game::GameController>();
  }
};

// A shelf that is full could not take the shared puzzle in: it is played all the same, and its
// clear dialog says the clear is not kept (the shelf keeps what the player chose to keep).
TEST_F(SharedPuzzleScreen, ASharedPuzzlesClearOnAFullShelfSaysItIsNotKept) {
  FreshDataFolder data;
  progress::PuzzleShelf full;
  for (std::size_t i = 0; i < progress::PuzzleShelf::kMaxPuzzles; ++i)
    full.Add({.code = "CODE" + std::to_string(i), .name = "", .form = 1, .operation = 3, .count = 1});
  progress::StorePuzzleShelf(full);
  game::ReadCode read = game::ReadShareCode(*board::EncodeShareCode(board_test::SquaresMove()).code);
  ASSERT_TRUE(read.puzzle);
  game::KeepOnShelf(*read.puzzle);
  OpenShared(read.puzzle);
  ASSERT_NE(controller, nullptr);
  driver.StepSeconds(kOpening);
  SolveSquaresMove();
  driver.StepSeconds(kSolvedToClearDialog);
  ASSERT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(Text("clearDailyText"), "My puzzles is full, so this clear is not kept there. Delete a puzzle to make room.");
  SaveData::DiscardStore();
  const progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  EXPECT_EQ(shelf.Puzzles().size(), progress::PuzzleShelf::kMaxPuzzles);
  EXPECT_FALSE(game::ShelfHolds(read.puzzle->code));
}

// A number made in the maker plays with the title a shipped number stage has: the number to make.
TEST_F(SharedPuzzleScreen, ASharedNumberPuzzleIsTitledWithTheNumberToMake) {
  FreshDataFolder data;
  auto row = [](int tens, int units) {
    return std::uint64_t{board::DigitPattern(tens)} << 48 | std::uint64_t{board::DigitPattern(units)} << 40;
  };
  board::Stage made = board::MadeStage({.form = board::kFormSimpleDigit, .digits = 2}, {row(8, 6)});
  made.answer = {row(9, 8)};
  game::ReadCode read = game::ReadShareCode(*board::EncodeShareCode(made).code);
  ASSERT_TRUE(read.puzzle) << read.detail;
  OpenShared(read.puzzle);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Text("stageTitle"), "Move 1 match to make 98");
}

}  // namespace
}  // namespace game_test
