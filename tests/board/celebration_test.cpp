#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

struct Timeline {
  std::vector<double> moveSounds;  // seconds after the celebration started
  std::map<std::string, std::vector<double>> hopStarts;  // per slot value
  double clearDialog = -1;
};

class CelebrationWatch {
 public:
  explicit CelebrationWatch(BoardRig& rig) : rig_(rig) {}

  // Step until the clear dialog opens, recording sounds and hops.
  Timeline Run(double limit = 20) {
    Timeline timeline;
    const double start = rig_.now();
    int sounds = rig_.Played("Sounds/se_move");
    std::map<engine::GameObject*, engine::Vec3> rest;
    for (engine::Transform* t : rig_.board->transform().children()) rest[t->gameObject()] = t->localPosition;
    std::map<engine::GameObject*, bool> away;
    while (rig_.screen->clearDialogs == 0 && rig_.now() - start < limit) {
      rig_.driver.Step();
      const double at = rig_.now() - start;
      if (rig_.Played("Sounds/se_move") != sounds) {
        sounds = rig_.Played("Sounds/se_move");
        timeline.moveSounds.push_back(at);
      }
      for (auto& [go, position] : rest) {
        const bool moved = go->transform.localPosition != position;
        if (moved && !away[go]) {
          const auto slot = rig_.board->GetPositionBitMapValue(position.x, position.y);
          timeline.hopStarts[slot ? board::FormatSlotValue(slot->row, slot->bit) : "?"].push_back(at);
        }
        away[go] = moved;
      }
    }
    timeline.clearDialog = rig_.screen->clearDialogs ? rig_.now() - start : -1;
    return timeline;
  }

 private:
  BoardRig& rig_;
};

// Solve by taps and stop at the goal, before the celebration.
void SolveToGoal(BoardRig& rig, const std::vector<std::pair<int, int>>& lifts,
                 const std::vector<std::pair<int, int>>& places) {
  for (std::size_t i = 0; i < lifts.size(); ++i) {
    rig.TapSlot(lifts[i].first, lifts[i].second);
    rig.Settle();
    if (i < places.size()) {
      rig.TapSlot(places[i].first, places[i].second);
      rig.Settle();
    }
  }
}

// The goal banner's end starts the celebration on the next frame, so every time is one frame on.
void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i] + kFrame, 1e-6) << i;
}

TEST(Celebration, FiveSquaresOfATwoByTwoBlockDanceSideOneFirstThenTheBigOne) {
  BoardRig rig;
  rig.screen->goalBannerSeconds = 0;
  rig.Load(SquaresDelete());
  SolveToGoal(rig, {{0, 57}}, {});
  ASSERT_EQ(rig.screen->goals, 1);
  const Timeline t = CelebrationWatch(rig).Run();
  // 0.3 s wait, then a square every 0.5 s, 0.5 s more, then the dialog.
  ExpectTimes(t.moveSounds, {0.3, 0.8, 1.3, 1.8, 2.3});
  EXPECT_NEAR(t.clearDialog, 3.3 + kFrame, 1e-6);
  // The middle vertical of the top row belongs to the two top cells; the outer corner stroke
  // to the top-left cell and to the big square.
  ExpectTimes(t.hopStarts.at("0:60"), {0.3, 0.8});
  ExpectTimes(t.hopStarts.at("0:62"), {0.3, 2.3});
  EXPECT_FALSE(rig.board->isTweenMoving);
}

// 1 + 1 = 3 becomes 1 + 1 = 2 by moving the 3's lower-right stroke to its lower left.
TEST(Celebration, AnEquationHopsOperandByOperandAndOpensTheDialogASecondAfterTheResult) {
  BoardRig rig;
  rig.screen->goalBannerSeconds = 0;
  rig.Load(MakeStage(board::kFormDigit, board::kOperationMove, 1, {Equation(1, '+', 1, 3)},
                     {Equation(1, '+', 1, 2)}));
  SolveToGoal(rig, {{0, 18}}, {{0, 20}});
  ASSERT_EQ(rig.screen->goals, 1);
  const Timeline t = CelebrationWatch(rig).Run();
  ExpectTimes(t.moveSounds, {0.3, 0.8, 1.3});
  EXPECT_NEAR(t.clearDialog, 2.3 + kFrame, 1e-6);
  for (const char* stroke : {"0:53", "0:50"}) ExpectTimes(t.hopStarts.at(stroke), {0.3});
  for (const char* stroke : {"0:37", "0:34"}) ExpectTimes(t.hopStarts.at(stroke), {0.8});
  for (const char* stroke : {"0:22", "0:21", "0:20", "0:19", "0:17"}) ExpectTimes(t.hopStarts.at(stroke), {1.3});
  EXPECT_EQ(t.hopStarts.count("0:14"), 0u);  // the operator stays
  EXPECT_EQ(t.hopStarts.size(), 9u);
}

TEST(Celebration, EndsByDarkeningTheBoardBehindTheDialog) {
  BoardRig rig;
  rig.screen->goalBannerSeconds = 0;
  rig.Load(NumberDelete());
  SolveToGoal(rig, {{0, 43}}, {});
  const Timeline t = CelebrationWatch(rig).Run();
  EXPECT_NEAR(t.clearDialog, 1.3 + kFrame, 1e-6);
  EXPECT_LT(rig.shadow->color.a, 0.1f);
  rig.driver.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(rig.shadow->color.a, 0.9f);
  EXPECT_EQ(rig.shadow->color.r, 0);
}

}  // namespace
}  // namespace board_test
