// The puzzle of the day from the home screen: made from the date without holding the screen
// up, played on the game screen, and counted in the save file once solved.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "board/core/daily_puzzle.h"
#include "board/core/position_key.h"
#include "board/core/stage_solver.h"
#include "board/drag_controller.h"
#include "menu_rig.h"
#include "menus/daily_puzzle_controller.h"
#include "progress/daily_record.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace menus_test {
namespace {

constexpr board::DayNumber kChristmasEve = 20811;  // 2026-12-24

class DailyPuzzleHome : public testing::Test {
 protected:
  DailyPuzzleHome() { rig.Session().fixedToday = kChristmasEve; }
  // The maker works on its own thread in real time, however fast frames are stepped.
  void WaitForThePuzzle() {
    auto* daily = rig.world().FindObjectOfType<menus::DailyPuzzleController>();
    ASSERT_NE(daily, nullptr);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!daily->puzzle() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      rig.Step();
    }
    ASSERT_TRUE(daily->puzzle());
  }
  engine::Button* DailyButton() { return rig.Find("DailyPuzzleButton")->GetComponent<engine::Button>(); }
  std::string Status() { return rig.driver().TextOf("DailyStatus"); }
  // Tap the board's slot of a bit, as a finger would.
  void TapSlot(board::DragController* board, const board::SlotValue& slot) {
    const std::string value = board::FormatSlotValue(slot.row, slot.bit);
    for (const auto& [key, registered] : board->PositionBitMap) {
      if (registered != value) continue;
      const auto point = board::CreatePosition(key);
      const engine::Vec3 at = board->transform().WorldMatrix().Apply({point->x, point->y, 0});
      rig.driver().TapWorld(at.x, at.y);
      rig.StepSeconds(0.3);
      return;
    }
    FAIL() << "no slot " << value;
  }

  MenuRig rig;
};

TEST_F(DailyPuzzleHome, TodaysPuzzleIsPlayedOnTheGameScreenAndItsSolveCountsTheDayOnce) {
  rig.Launch();
  WaitForThePuzzle();
  EXPECT_TRUE(DailyButton()->interactable);
  EXPECT_EQ(Status(), "Days solved\u00a00 · run\u00a00");
  EXPECT_EQ(rig.driver().TextOf("DailyDay"), "24");

  rig.Press("DailyPuzzleButton");
  rig.StepSeconds(1.0);
  ASSERT_EQ(rig.world().activeScene(), "Game");
  ASSERT_TRUE(rig.Session().daily);
  const auto expected = board::MakeDailyPuzzle(kChristmasEve);
  EXPECT_EQ(rig.Session().daily->stage, expected->stage);
  // The header shows the date as a date.
  EXPECT_EQ(rig.driver().TextOf("levelNo"), "Dec\u00a024");
  EXPECT_EQ(rig.driver().TextOf("stageNo"), "");

  // Play the stored answer: each lift, then its place.
  rig.StepSeconds(3.5);
  auto* board = rig.world().FindObjectOfType<board::DragController>();
  ASSERT_NE(board, nullptr);
  const board::Stage& stage = expected->stage.stage;
  const board::MoveList moves = board::MovesBetween(stage.initial, stage.answer);
  for (std::size_t i = 0; i < std::max(moves.removed.size(), moves.added.size()); ++i) {
    if (i < moves.removed.size()) TapSlot(board, moves.removed[i]);
    if (i < moves.added.size()) TapSlot(board, moves.added[i]);
  }
  rig.StepSeconds(12);
  ASSERT_TRUE(rig.Shown("ClearDialog"));
  // The last number keeps to the word before it (a no-break space).
  EXPECT_EQ(rig.driver().TextOf("clearDailyText"), "Days solved:\u00a01 · Run of days:\u00a01");
  EXPECT_FALSE(rig.Shown("ClearNextButton"));
  // No stage of the levels got a star for it.
  for (std::int32_t star : rig.Stored().stars) ASSERT_LT(star, 0);
  progress::SaveData::DiscardStore();
  const progress::DailyRecord record = progress::LoadDailyRecord();
  EXPECT_EQ(record.daysSolved, 1);
  EXPECT_EQ(record.lastSolvedDay, kChristmasEve);

  // Home again: the selection is gone and the button says the day is done.
  rig.Press("ClearHomeButton");
  rig.StepSeconds(1.5);
  ASSERT_EQ(rig.world().activeScene(), "Index");
  EXPECT_FALSE(rig.Session().daily);
  WaitForThePuzzle();
  EXPECT_EQ(Status(), "Solved today!");

  // The next day offers its own puzzle and the run still stands. The maker may finish within
  // the first step, so what holds at once is that yesterday's puzzle is no longer offered: the
  // button presses only once the new day's puzzle is there.
  rig.Session().fixedToday = kChristmasEve + 1;
  rig.Step();
  auto* daily = rig.world().FindObjectOfType<menus::DailyPuzzleController>();
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(rig.driver().TextOf("DailyDay"), "25");
  EXPECT_EQ(DailyButton()->interactable, daily->puzzle() != nullptr);
  if (daily->puzzle()) EXPECT_EQ(daily->puzzle()->day, kChristmasEve + 1);
  else EXPECT_EQ(Status(), "Preparing…");
  WaitForThePuzzle();
  EXPECT_EQ(daily->puzzle()->day, kChristmasEve + 1);
  EXPECT_EQ(Status(), "Days solved\u00a01 · run\u00a01");
}

}  // namespace
}  // namespace menus_test
