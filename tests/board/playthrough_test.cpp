/*
 * Plays each sample stage from loading to the celebration, once by tapping in the stored answer
 * and once by hints alone. Each run gets a rig of its own, and the outcome's failure text is
 * printed if the celebration is not reached.
 */
#include <gtest/gtest.h>

#include "board_rig.h"
#include "sample_stages.h"
#include "stage_player.h"

namespace board_test {
namespace {

class Playthrough : public testing::TestWithParam<SampleStage> {};

TEST_P(Playthrough, TheStoredAnswerTappedInReachesTheClearDialog) {
  BoardRig rig;
  rig.Load(GetParam().stage);
  const PlayOutcome outcome = PlayAnswerByTaps(rig);
  EXPECT_TRUE(outcome.celebrated) << outcome.failure;
  EXPECT_EQ(rig.screen->goals, 1);
}

TEST_P(Playthrough, HintsAloneSolveTheStageInAtMostItsCount) {
  BoardRig rig;
  rig.Load(GetParam().stage);
  const PlayOutcome outcome = PlayByHints(rig);
  EXPECT_TRUE(outcome.celebrated) << outcome.failure;
  // A hint that wasted a step would push the total above ope_num.
  EXPECT_LE(outcome.hints, GetParam().stage.ope_num);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, Playthrough, testing::ValuesIn(AllSampleStages()),
                         [](const testing::TestParamInfo<SampleStage>& info) { return info.param.name; });

}  // namespace
}  // namespace board_test
