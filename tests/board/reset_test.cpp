#include <gtest/gtest.h>

#include "board/tag_name.h"
#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::TagName;

class ResetUntouched : public testing::TestWithParam<SampleStage> {};

TEST_P(ResetUntouched, MovesNothing) {
  BoardRig rig;
  rig.Load(GetParam().stage);
  const int tweens = rig.world().tweens.Count();
  const std::string tray = rig.Tray();
  rig.board->ResetStage(GetParam().stage);
  EXPECT_EQ(rig.world().tweens.Count(), tweens);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_EQ(rig.Tray(), tray);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, ResetUntouched, testing::ValuesIn(AllSampleStages()),
                         [](const testing::TestParamInfo<SampleStage>& info) { return info.param.name; });

TEST(Reset, ADeleteStageGetsEveryDeletedMatchBack) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.TapSlot(0, 57);
  rig.Settle();
  rig.TapSlot(1, 58);
  rig.Settle();
  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  EXPECT_EQ(rig.board->State().curBits(), rig.board->State().stageInfo()->initial);
  EXPECT_EQ(rig.Tray(), "oo....");
  EXPECT_EQ(rig.board->State().matchCounter(), 0);
  EXPECT_EQ(rig.screen->moveCount, 2);  // the reset is no move
}

TEST(Reset, AnAddStageSendsThePlayersMatchesBackToTheTray) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.TapSlot(0, 59);
  rig.Settle();
  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  EXPECT_EQ(rig.board->State().curBits(), rig.board->State().stageInfo()->initial);
  EXPECT_EQ(rig.Tray(), "BB....");
}

// Row 0 bits 62 and 56 are start slots in the answer, bit 59 a start slot outside it; the
// player moves 62 to 0:57 and 59 to 1:59, and lifts 56 into the tray.
TEST(Reset, AMoveStageRefillsAnswerSlotsFromMovedMatchesFirstAndTheRestFromTheTray) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 3));
  for (auto [from, to] : {std::pair{62, 57}, std::pair{59, 59}}) {
    rig.TapSlot(0, from);
    rig.Settle();
    rig.TapSlot(to == 57 ? 0 : 1, to);
    rig.Settle();
  }
  engine::GameObject* movedFirst = rig.MatchAt(0, 57);
  engine::GameObject* movedSecond = rig.MatchAt(1, 59);
  rig.TapSlot(0, 56);
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "ooS...");
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 3);

  rig.board->ResetStage(*rig.board->State().stageInfo());
  // Both moved matches fly straight back to the answer slots, the spare to the last slot.
  EXPECT_FALSE(rig.world().IsAlive(movedFirst));
  EXPECT_FALSE(rig.world().IsAlive(movedSecond));
  EXPECT_EQ(rig.Tray(), "......");
  rig.driver.StepSeconds(1.1);  // the direct flights are the longest
  EXPECT_EQ(rig.board->State().curBits(), rig.board->State().stageInfo()->initial);
  for (int bit : {62, 59, 56}) {
    ASSERT_NE(rig.MatchAt(0, bit), nullptr) << bit;
    EXPECT_EQ(rig.MatchTagAt(0, bit), TagName::Movable) << bit;
  }
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 0);
  EXPECT_EQ(rig.board->State().matchCounter(), 0);
}

TEST(Reset, AMoveStageKeepsAHintsMoveAndItsCount) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  rig.StartHint();
  rig.driver.StepSeconds(1.4);
  rig.Settle();
  ASSERT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);
  rig.TapSlot(0, 62);
  rig.Settle();
  rig.TapSlot(1, 59);
  rig.Settle();
  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);
  EXPECT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);
  EXPECT_EQ(rig.MatchTagAt(0, 62), TagName::Movable);
  EXPECT_EQ(rig.MatchAt(1, 59), nullptr);
}

// Three cells in a row; cell 1's top and bottom belong on cell 2: move 2. The first hint
// moves the top across; the player then lifts the bottom into the tray and retries.
TEST(Reset, AMoveStageLeavesTheSlotAHintEmptiedEmpty) {
  BoardRig rig;
  rig.Load(MakeStage(board::kFormSquare, board::kOperationMove, 2, {Bits({62, 60, 61, 58, 56, 59}), Bits({61, 59})},
                     {Bits({62, 60, 61, 58, 56, 57}), Bits({61, 57})}, 2, 3, 1));
  rig.StartHint();
  rig.driver.StepSeconds(1.4);
  rig.Settle();
  ASSERT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);
  ASSERT_FALSE((rig.board->State().curBits()[0] >> 59) & 1u);
  rig.TapSlot(1, 59);
  rig.Settle();
  ASSERT_EQ(rig.board->State().matchCounter(), 1);

  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  // The spare goes back where the player took it, not under the hint's marker.
  EXPECT_FALSE((rig.board->State().curBits()[0] >> 59) & 1u);
  EXPECT_TRUE((rig.board->State().curBits()[1] >> 59) & 1u);
  EXPECT_EQ(rig.MatchTagAt(1, 59), TagName::Movable);
  EXPECT_EQ(rig.board->State().matchCounter(), 0);
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);
}

TEST(Reset, ADeleteStageRefillsOnlyThePlayersDeletionAfterAHint) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.StartHint();
  rig.driver.StepSeconds(2.0);
  EXPECT_FALSE((rig.board->State().curBits()[0] >> 57) & 1u);
  rig.TapSlot(0, 62);
  rig.Settle();
  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  EXPECT_TRUE((rig.board->State().curBits()[0] >> 62) & 1u);
  EXPECT_FALSE((rig.board->State().curBits()[0] >> 57) & 1u);
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
}

TEST(Reset, AnAddStageLeavesAHintsMatchInPlace) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.StartHint();
  rig.driver.StepSeconds(2.0);
  engine::GameObject* fixed = rig.MatchAt(0, 59);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->tag, TagName::UnMovable);
  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  EXPECT_TRUE(rig.world().IsAlive(fixed));
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
}

}  // namespace
}  // namespace board_test
