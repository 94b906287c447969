// What the header's marks show when a shipped stage opens, before any move. A mark lit there
// must be true of the opening figure and must not say the work is done: the count mark (2) and,
// for shapes and plain numbers, the whole figure's mark (0) stay off. What may be lit is a
// part the player has to keep: an equation's real digits (mark 0), or a shapes stage that
// opens with its count of shapes and stray matches to clear (mark 1, 4-30).
#include <gtest/gtest.h>

#include <memory>

#include "board/core/board_state.h"
#include "board/core/goal.h"
#include "tests/board_core/shipped_stages.h"

namespace board {
namespace {

TEST(OpeningMarks, NoShippedStageOpensWithItsCountOrItsWholeFigureMarkLit) {
  int stages = 0, litAtOpening = 0;
  for (const auto& [file, stage] : testing::ShippedStages()) {
    const BoardState state(std::make_shared<Stage>(stage));
    const GoalProgress& marks = state.progress();
    ++stages;
    EXPECT_FALSE(state.Solved()) << file;
    EXPECT_FALSE(marks[2]) << file << ": the count mark before any move";
    if (stage.form != kFormDigit) {
      EXPECT_FALSE(marks[0]) << file << ": the whole figure's mark before any move";
    } else {
      EXPECT_FALSE(marks[1]) << file << ": a true equation before any move";
    }
    if (marks[1]) {
      EXPECT_EQ(CountShapes(stage, stage.initial).found, stage.result_num) << file;
      EXPECT_FALSE(CountShapes(stage, stage.initial).covers_all) << file << ": lit, yet no stray match to clear";
    }
    litAtOpening += marks[0] || marks[1];
  }
  EXPECT_EQ(stages, 300);
  EXPECT_GT(litAtOpening, 0);  // the rule dialog explains them: 1-1 and 4-30 open with one lit
}

}  // namespace
}  // namespace board
