// The game screen played through the real program: its loop, the screen fade, the local ad
// service on its own thread, and the save file on disk.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "progress/puzzle_shelf.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "tests/support/temp_folder.h"

namespace game_script_test {
namespace {

using progress::Player;

// Stage 1-1 (8 + 0 = 9, add 1): the spare match in the tray, then the faint slot that makes
// 8 + 0 = 8; then the goal banner, the celebration and the dialog.
constexpr const char* kSolveOneOne =
    "wait 3.5\n"
    "tap 100 790\n"
    "wait 1\n"
    "tap 288 640\n"
    "wait 6\n";

class ScriptedPlay : public testing::Test {
 protected:
  struct Run {
    int status = -1;
    std::string out, err;
  };

  // Store a player record in the run's data folder before the game starts.
  void Seed(const std::function<void(Player&)>& change) {
    Player player;
    change(player);
    WithStore([&] {
      progress::SaveController::player = player;
      progress::SaveController::Save();
    });
  }
  // The player record the game left in the data folder.
  Player Saved() {
    Player player;
    WithStore([&] { player = progress::SaveData::GetClass<Player>("player", Player{}); });
    return player;
  }
  Run Play(const std::string& script, const std::string& options) {
    WriteWholeFile(folder / "play.txt", script);
    const std::string command = std::string("'") + MATCHSTICK_PROGRAM + "' --script '" +
                                (folder / "play.txt").string() + "' --data-dir '" + data().string() +
                                "' --lang en --seed 7 " + options + " >'" + (folder / "out.txt").string() + "' 2>'" +
                                (folder / "err.txt").string() + "'";
    Run run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadWholeFile(folder / "out.txt");
    run.err = ReadWholeFile(folder / "err.txt");
    return run;
  }
  std::filesystem::path data() const { return folder / "data"; }

  TempFolder folder{"game_scripts"};

  void WithStore(const std::function<void()>& action) {
    std::filesystem::create_directories(data());
    const std::string saved = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(data().string());
    progress::SaveData::DiscardStore();
    action();
    progress::SaveData::DiscardStore();
    engine::Application::SetPersistentDataPath(saved);
  }
};

// "Play a code" on the home screen: a mistyped code is refused and the field stays open; the
// mended one is proven, played to its clear, kept on the shelf as solved, and no star is given.
TEST_F(ScriptedPlay, ACodeTypedOnTheHomeScreenIsPlayedToItsClearAndLandsOnTheShelf) {
  const std::string oneOne = "1J80ZR1XG3QRPS";  // the code of stage 1-1 (stagetool code)
  const Run run = Play("wait 3\n"
                       "press PlayCodeButton\n"
                       "wait 1\n"
                       "type " + oneOne.substr(0, oneOne.size() - 1) + "T\n"
                       "press PlayCodePlay\n"
                       "await PlayCodePlay\n"
                       "expect-scene Index\n"
                       "key backspace\n"
                       "type S\n"
                       "press PlayCodePlay\n"
                       "await PauseButton\n"
                       "expect-scene Game\n" +
                           kSolveOneOne + "buttons\n",
                       "");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("ClearHomeButton "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("ClearNextButton "), std::string::npos) << "a shared puzzle has no next stage\n" << run.out;
  const Player player = Saved();
  EXPECT_EQ(player.stars, Player{}.stars);
  EXPECT_EQ(player.clearCount, 0);
  progress::PuzzleShelf shelf;
  WithStore([&] { shelf = progress::LoadPuzzleShelf(); });
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  EXPECT_EQ(shelf.Puzzles()[0].code, oneOne);
  EXPECT_TRUE(shelf.Puzzles()[0].received);
  EXPECT_TRUE(shelf.Puzzles()[0].solved);
}

// From the maker, just saved (its code on the clipboard): home, "Play a code", paste, play, and
// a hint that finishes the puzzle; then the buttons on the screen are listed.
const std::string kPasteTheCopiedCodeAndPlayItWithAHint = "press MakerBackButton\n"
                                                          "wait 1\n"
                                                          "press PlayCodeButton\n"
                                                          "wait 1\n"
                                                          "press PlayCodePaste\n"
                                                          "press PlayCodePlay\n"
                                                          "await PauseButton\n"
                                                          "wait 3.5\n"
                                                          "key h\n"
                                                          "wait 8\n"
                                                          "buttons\n";

// The maker, whole: a one-move equation typed in, its answer picked among the proven ones, a
// change that leaves it unproven (no save) taken back by undo, saved with its code copied; then
// the code pasted into "Play a code" and played to its clear with a hint toward the answer.
TEST_F(ScriptedPlay, AnEquationMadeInTheMakerIsCopiedPastedAndPlayedToItsClear) {
  const Run run = Play("wait 3\n"
                       "press MakeButton\n"
                       "wait 1\n"
                       "type 6+4=4\n"
                       "await MakerAnswer1\n"
                       "press MakerAnswer0\n"
                       "press MakerCount2\n"
                       "wait 0.5\n"
                       "buttons\n"
                       "press MakerUndo\n"
                       "await MakerSave\n"
                       "press MakerSave\n" +
                       kPasteTheCopiedCodeAndPlayItWithAHint,
                       "");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t game = run.out.find("PauseButton ");
  ASSERT_NE(game, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(0, game).find("MakerSave "), std::string::npos) << "saved while unproven\n" << run.out;
  EXPECT_NE(run.out.find("ClearHomeButton ", game), std::string::npos) << run.out;
  progress::PuzzleShelf shelf;
  WithStore([&] { shelf = progress::LoadPuzzleShelf(); });
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  const progress::ShelfPuzzle& made = shelf.Puzzles()[0];
  EXPECT_EQ(made.name, "6+4=4");
  EXPECT_FALSE(made.received);
  EXPECT_TRUE(made.solved);
  EXPECT_EQ(made.count, 1);
  EXPECT_GT(made.difficulty, 0);
  EXPECT_EQ(Saved().stars, Player{}.stars);
}

// The maker for squares, whole: the form and its size chosen, the start laid by tapping four
// faint slots of the 3 x 3 grid (a cell with its right side one column astray; goal one square,
// move one), an answer laid by hand told at once (a match added: not one move, no save), mended
// into the one solution, saved; then played from "My puzzles" to its clear with a hint toward
// the answer, and Home comes back to "My puzzles".
TEST_F(ScriptedPlay, ASquaresPuzzleLaidOnSlotsIsProvenSavedAndPlayedFromTheShelf) {
  const Run run = Play("wait 3\n"
                       "press MakeButton\n"
                       "wait 1\n"
                       "press MakerForm1\n"
                       "press MakerWidthMore\n"
                       "press MakerWidthLess\n"
                       "press MakerSlot0_62\n"
                       "press MakerSlot0_61\n"
                       "press MakerSlot1_61\n"
                       "press MakerSlot0_58\n"
                       "await MakerPick0\n"
                       "press MakerLayAnswer\n"
                       "press MakerSlot0_60\n"
                       "buttons\n"
                       "press MakerSlot0_58\n"
                       "buttons\n"
                       "press MakerSave\n"
                       "press MakerBackButton\n"
                       "wait 1\n"
                       "press ShelfButton\n"
                       "wait 1\n"
                       "press ShelfPlay0\n"
                       "await PauseButton\n"
                       "wait 3.5\n"
                       "key h\n"
                       "wait 8\n"
                       "press ClearHomeButton\n"
                       "wait 3\n"
                       "expect-scene Index\n"
                       "buttons\n",
                       "");
  ASSERT_EQ(run.status, 0) << run.err;
  // Each list of buttons starts with the home view's Play.
  std::vector<std::string> lists;
  for (std::size_t at = run.out.find("PlayButton "); at != std::string::npos;) {
    const std::size_t next = run.out.find("PlayButton ", at + 1);
    lists.push_back(run.out.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  ASSERT_EQ(lists.size(), 3u) << run.out;
  EXPECT_EQ(lists[0].find("MakerSave "), std::string::npos) << "saved with an answer out of reach\n" << lists[0];
  EXPECT_NE(lists[1].find("MakerSave "), std::string::npos) << "the laid answer is the solution\n" << lists[1];
  EXPECT_NE(lists[2].find("ShelfPlay0 "), std::string::npos) << "home is back on My puzzles\n" << lists[2];
  progress::PuzzleShelf shelf;
  WithStore([&] { shelf = progress::LoadPuzzleShelf(); });
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  const progress::ShelfPuzzle& made = shelf.Puzzles()[0];
  EXPECT_FALSE(made.received);
  EXPECT_TRUE(made.solved);
  EXPECT_EQ(made.form, 1);  // squares
  EXPECT_EQ(made.count, 1);
  EXPECT_EQ(made.code.size(), 13u) << made.code;
  EXPECT_EQ(Saved().stars, Player{}.stars);
}

// A number made in the maker: 89 laid on the faint slots of two digits (every stroke but the
// lower left of the units), move one; the answers are the numbers one figure shows, 98 picked
// by its caption's place; its code pasted into "Play a code" and played to its clear.
TEST_F(ScriptedPlay, ANumberLaidInTheMakerIsPlayedFromItsCodeToItsClear) {
  const Run run = Play("wait 3\n"
                       "press MakeButton\n"
                       "wait 1\n"
                       "press MakerForm3\n"
                       "press MakerSlot0_49\n"
                       "press MakerSlot0_50\n"
                       "press MakerSlot0_51\n"
                       "press MakerSlot0_52\n"
                       "press MakerSlot0_53\n"
                       "press MakerSlot0_54\n"
                       "press MakerSlot0_55\n"
                       "press MakerSlot0_41\n"
                       "press MakerSlot0_42\n"
                       "press MakerSlot0_43\n"
                       "press MakerSlot0_45\n"
                       "press MakerSlot0_46\n"
                       "press MakerSlot0_47\n"
                       "await MakerPick3\n"
                       "buttons\n"
                       "press MakerPick3\n"
                       "await MakerSave\n"
                       "press MakerSave\n" +
                       kPasteTheCopiedCodeAndPlayItWithAHint,
                       "");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("MakerPick3 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"98\""), std::string::npos) << "the fourth answer is 98\n" << run.out;
  EXPECT_NE(run.out.find("ClearHomeButton "), std::string::npos) << run.out;
  progress::PuzzleShelf shelf;
  WithStore([&] { shelf = progress::LoadPuzzleShelf(); });
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  EXPECT_EQ(shelf.Puzzles()[0].form, 4);  // a number
  EXPECT_TRUE(shelf.Puzzles()[0].solved);
}

// "My puzzles": a name typed in is kept, the delete question's Keep keeps the puzzle and its
// Delete takes it off; play opens the game screen on the puzzle.
TEST_F(ScriptedPlay, MyPuzzlesRenamesAsksBeforeDeletingAndPlays) {
  WithStore([] {
    progress::PuzzleShelf shelf;
    shelf.Add({.code = "1J80ZR1XG3QRPS", .name = "", .received = true, .form = 3, .operation = 1, .count = 1});  // 1-1
    shelf.Add({.code = "1J80ZR1XG3QRPT", .name = "", .form = 3, .operation = 1, .count = 1});
    progress::StorePuzzleShelf(shelf);
  });
  const std::string open = "wait 3\npress ShelfButton\nwait 1\n";
  // Newest first: row 1 is 1-1.
  const Run renamed = Play(open + "press ShelfRename1\nwait 1\ntype Eights\npress shelfRenameDialogYes\nwait 1\n"
                                  "press ShelfDelete0\nwait 1\npress shelfDeleteDialogNo\nwait 1\n"
                                  "expect-scene Index\n",
                           "");
  ASSERT_EQ(renamed.status, 0) << renamed.err;
  progress::PuzzleShelf shelf;
  WithStore([&] { shelf = progress::LoadPuzzleShelf(); });
  ASSERT_EQ(shelf.Puzzles().size(), 2u);
  EXPECT_EQ(shelf.Puzzles()[0].name, "Eights");

  const Run deleted = Play(open + "press ShelfDelete0\nwait 1\npress shelfDeleteDialogYes\nwait 1\n"
                                  "press ShelfPlay0\nawait PauseButton\nexpect-scene Game\n",
                           "");
  ASSERT_EQ(deleted.status, 0) << deleted.err;
  WithStore([&] { shelf = progress::LoadPuzzleShelf(); });
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  EXPECT_EQ(shelf.Puzzles()[0].code, "1J80ZR1XG3QRPS");
}

TEST_F(ScriptedPlay, StageOneOneToItsClearAndOnToStageTwoWithTheStarSaved) {
  const Run run = Play(std::string(kSolveOneOne) +
                           "buttons\n"
                           "press ClearNextButton\n"
                           "wait 4\n"
                           "expect-scene Game\n"
                           "buttons\n"
                           "shot " + (folder / "next.png").string() + "\n",
                       "--stage 1-1");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t next = run.out.find("ClearNextButton ");
  ASSERT_NE(next, std::string::npos) << run.out;
  // On 1-2 the clear dialog is gone and the board's buttons take presses again.
  const std::string after = run.out.substr(run.out.find('\n', next));
  EXPECT_EQ(after.find("ClearNextButton"), std::string::npos) << run.out;
  EXPECT_NE(after.find("HintButton "), std::string::npos) << run.out;
  const Player player = Saved();
  EXPECT_EQ(player.stars[0], 1);
  EXPECT_EQ(player.stars[1], -1);
  EXPECT_EQ(player.clearCount, 1);
  EXPECT_FALSE(player.startTimeStr.empty());
}

TEST_F(ScriptedPlay, TheKeyboardAloneTakesANewPlayerFromLaunchToTheClearOfOneOneAndOn) {
  // Home: Tab takes the first button (Play). The level list and the stage grid: Tab takes the
  // back button, Down the first level and then stage 1. On the board Tab takes the first
  // faint slot, Down the one that solves 8 + 0 = 8. Enter during the banner skips to the
  // clear dialog, where Tab takes Next.
  const Run run = Play(
      "wait 2\n"
      "key Tab\nkey Return\nwait 1\n"
      "key Tab\nkey Down\nkey Return\nwait 1\n"
      "key Tab\nkey Down\nkey Return\nwait 1.5\n"
      "expect-scene Game\n"
      "wait 4\n"
      "key Tab\nkey Down\nkey Return\n"
      "wait 1\n"
      "key Return\n"
      "wait 1\n"
      "buttons\n"
      "key Tab\nkey Return\n"
      "wait 4\n"
      "expect-scene Game\n"
      "buttons\n",
      "");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t next = run.out.find("ClearNextButton ");
  ASSERT_NE(next, std::string::npos) << "the clear dialog one second after the skip\n" << run.out;
  EXPECT_EQ(run.out.substr(next, run.out.find('\n', next) - next).find("covered"), std::string::npos) << run.out;
  const std::string after = run.out.substr(run.out.find('\n', next));
  EXPECT_EQ(after.find("ClearNextButton"), std::string::npos) << run.out;
  EXPECT_NE(after.find("HintButton "), std::string::npos) << run.out;
  const Player player = Saved();
  EXPECT_EQ(player.stars[0], 1);
  EXPECT_EQ(player.stars[1], -1);
  EXPECT_EQ(player.clearCount, 1);
}

// Stage 1-13 (the number 3, move 1; the answer moves the lower right match to the lower left).
// The top bar lifted first uses the one move, so the answer's lift is refused after it unless
// the wrong lift was taken back. Each wrong lift is followed by the undo keys asked for.
std::string WrongLiftsThenTheAnswer(const std::vector<std::string>& undoKeys) {
  std::string script = "wait 3.5\n";
  for (const std::string& key : undoKeys) script += "tap 265 243\nwait 1\nkey " + key + "\nwait 0.5\n";
  if (undoKeys.empty()) script += "tap 265 243\nwait 1\n";
  return script + "buttons\ntap 372 560\nwait 1\ntap 165 560\nwait 6\nbuttons\n";
}

TEST_F(ScriptedPlay, CtrlZAndBackspaceTakeBackALiftSoTheAnswerCanBePlayed) {
  const Run run = Play(WrongLiftsThenTheAnswer({"ctrl+z", "backspace"}), "--stage 1-13");
  ASSERT_EQ(run.status, 0) << run.err;
  // Before the answer: the board's buttons with the undo button and its caption, no clear.
  const std::string before = run.out.substr(0, run.out.find("UndoButton "));
  EXPECT_NE(run.out.find("UndoButton 466 787 \"Undo\"\n"), std::string::npos) << run.out;
  EXPECT_EQ(before.find("ClearNextButton"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ClearNextButton "), std::string::npos) << "the clear dialog\n" << run.out;
  EXPECT_EQ(Saved().stars[12], 1);
}

TEST_F(ScriptedPlay, WithoutAnUndoTheWrongLiftKeepsTheAnswerFromBeingPlayed) {
  // A key that is no undo: Z without Ctrl.
  const Run run = Play(WrongLiftsThenTheAnswer({"z"}), "--stage 1-13");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("ClearNextButton"), std::string::npos) << run.out;
  EXPECT_EQ(Saved().stars[12], -1);
}

// The get-hints dialog closes once its video has paid out; the second video comes from the one
// the lucky dialog opens over the clear dialog.
TEST_F(ScriptedPlay, EachVideoWatchedToItsEndEarnsOneHintAndOneClosedEarlyNone) {
  Seed([](Player& p) {
    p.hints = 0;
    p.stars[0] = 1;  // a replay, whose clear is the sixteenth: the lucky dialog
    p.clearCount = 15;
  });
  const Run run = Play(
      "wait 3.5\n"
      "press HintButton\n"  // none left: the get-hints dialog
      "wait 1\n"
      "press btnMovie\n"
      "wait 1\n"
      "press AdCloseButton\n"  // closed early
      "wait 1.5\n"
      "buttons\n"
      "press btnMovie\n"
      "wait 6\n"
      "press AdCloseButton\n"
      "wait 1.5\n"
      "buttons\n"
      "press HintOkButton\n"  // the hint from the video
      "wait 1\n"
      "press HintButton\n"  // spends it: the hint solves 1-1
      "wait 8\n"
      "press LuckyHintButton\n"
      "wait 1\n"
      "press btnMovie2\n"  // a second video, watched to its end too
      "wait 6\n"
      "press AdCloseButton\n"
      "wait 1.5\n"
      "press HintOkButton\n"
      "wait 1\n"
      "buttons\n",
      "--stage 1-1 --ads ok");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const std::size_t first = run.out.find("HintOkButton");
  ASSERT_NE(first, std::string::npos) << run.out;
  EXPECT_LT(run.out.find("btnMovie"), first) << "the first listing, after the early close, offers the video again";
  EXPECT_EQ(run.out.find("HintOkButton", first + 1), std::string::npos) << "a video closed early gave a hint:\n"
                                                                          << run.out;
  // With the hint's news, the get-hints dialog that paid out is gone; so it is at the end.
  EXPECT_EQ(run.out.find("HintSupplyCloseButton", first), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ClearNextButton "), std::string::npos) << run.out;
  const Player player = Saved();
  EXPECT_EQ(player.hints, 1);  // two earned, one spent
  EXPECT_EQ(player.stars[0], 1);
}

TEST_F(ScriptedPlay, WithNoAdToShowTheGetHintsDialogSaysSoAndStaysOpen) {
  Seed([](Player& p) { p.hints = 0; });
  const Run run = Play(
      "wait 3.5\n"
      "press HintButton\n"
      "wait 1\n"
      "press btnMovie\n"
      "wait 1\n"
      "shot " + (folder / "noad.png").string() + "\n"
      "press HintSupplyCloseButton\n",
      "--stage 1-1 --ads nofill");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(Saved().hints, 0);
}

TEST_F(ScriptedPlay, TheSixteenthClearEndsInTheLuckyDialog) {
  Seed([](Player& p) {
    p.stars[0] = 1;  // a replay: no hint, review or level announcement comes first
    p.clearCount = 15;
  });
  const Run run = Play(std::string(kSolveOneOne) + "press LuckyCloseButton\nwait 1\nbuttons\n", "--stage 1-1");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("ClearNextButton "), std::string::npos) << run.out;
  EXPECT_EQ(Saved().clearCount, 0);
}

// The end of a level is one dialog: the clear dialog says the level is complete, and its Next
// is the one press that goes on (to the level list).
TEST_F(ScriptedPlay, CompletingALevelAnnouncesItAndNextLeavesForTheLevelList) {
  Seed([](Player& p) {
    for (int stage = 1; stage < 50; ++stage) p.stars[stage] = 1;
  });
  const Run run = Play(std::string(kSolveOneOne) +
                           "buttons\n"
                           "press ClearNextButton\n"
                           "wait 2\n"
                           "expect-scene Index\n",
                       "--stage 1-1");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const std::size_t next = run.out.find("ClearNextButton ");
  ASSERT_NE(next, std::string::npos) << run.out;
  const std::string nextLine = run.out.substr(next, run.out.find('\n', next) - next);
  EXPECT_EQ(nextLine.find("(covered)"), std::string::npos) << "a dialog over the clear dialog:\n" << run.out;
  for (const char* other : {"ReviewLaterButton", "InfoOkButton", "HintOkButton"})
    EXPECT_EQ(run.out.find(other), std::string::npos) << other << "\n" << run.out;
  const Player player = Saved();
  EXPECT_EQ(player.stars[0], 1);
}

TEST_F(ScriptedPlay, ADialogOpensWithItsDefaultButtonSoEnterAnswersIt) {
  struct Case {
    const char* name;
    const char* open;     // how the dialog is opened
    const char* button;   // its default button, gone once Enter pressed it
  };
  const Case cases[] = {
      // A keyboard player: the ring on the board, then Escape opens the pause dialog.
      {"keys", "key tab\nkey escape\n", "PauseResumeButton"},
      // A player who used only the mouse and then presses Enter.
      {"mouse", "press RuleButton\n", "Rule2CloseButton"},
  };
  for (const Case& c : cases) {
    const std::string open = std::string("wait 3.5\n") + c.open + "wait 1.5\nbuttons\n";
    const Run opened = Play(open + "quit\n", "--stage 1-14");
    ASSERT_EQ(opened.status, 0) << c.name << opened.err;
    ASSERT_NE(opened.out.find(std::string(c.button) + " "), std::string::npos) << c.name << opened.out;
    const Run answered = Play(open + "key return\nwait 1.5\nbuttons\nquit\n", "--stage 1-14");
    ASSERT_EQ(answered.status, 0) << c.name << answered.err;
    const std::string after = answered.out.substr(opened.out.size());
    EXPECT_EQ(after.find(c.button), std::string::npos) << c.name << ": the dialog is still open\n" << after;
    EXPECT_NE(after.find("PauseButton 74 907 \"Esc\"\n"), std::string::npos) << c.name << after;
  }
}

}  // namespace
}  // namespace game_script_test
