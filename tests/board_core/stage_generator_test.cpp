/*
 * Checks the stage generator for repeatability and against the content check: a seed must
 * reproduce its stages, and each stage made must come out without faults. The second test calls
 * the candidate step directly.
 */
#include <gtest/gtest.h>

#include "board/core/stage_content_check.h"
#include "board/core/stage_generator.h"

namespace board {
namespace {

// The first level alone is made exactly as in a full run, and quickly.
TEST(GenerateContent, SameSeedGivesTheSameStagesAndEveryOnePassesTheContentCheck) {
  const GeneratedContent first = GenerateContent(5, 1);
  ASSERT_TRUE(first.error.empty()) << first.error;
  ASSERT_EQ(first.stages.size(), static_cast<std::size_t>(kStagesPerLevel));
  EXPECT_EQ(first.stages, GenerateContent(5, 1).stages);
  EXPECT_NE(first.stages, GenerateContent(6, 1).stages);
  for (const GeneratedStage& g : first.stages) {
    std::vector<StageFault> faults;
    CheckStageContent(std::to_string(g.number), g.stage, faults);
    EXPECT_TRUE(faults.empty()) << g.number << ": " << faults.front().message;
    // Both titles must be filled for the simple digit form; for the other forms at least one must
    // be empty.
    EXPECT_EQ(g.stage.form == kFormSimpleDigit, !g.title_en.empty() && !g.title_jp.empty()) << g.number;
  }
}

TEST(MakeStageCandidate, GivesACheckedStageOfTheAskedFormOrNothing) {
  StageRandom random(11);
  int made = 0;
  // A try may yield nothing, so up to 50 are allowed for three candidates; the fixed seed makes
  // the outcome repeat from run to run.
  for (int tries = 0; tries < 50 && made < 3; ++tries) {
    const auto candidate = MakeStageCandidate(random, 2, kFormTriangle, kOperationMove);
    if (!candidate) continue;
    ++made;
    EXPECT_EQ(candidate->stage.form, kFormTriangle);
    EXPECT_EQ(candidate->stage.operation, kOperationMove);
    EXPECT_GE(candidate->solutions, 1u);
  }
  EXPECT_EQ(made, 3);
  EXPECT_FALSE(MakeStageCandidate(random, 7, kFormSquare, kOperationAdd));
}

}  // namespace
}  // namespace board
