/*
 * Checks how a move list reads as text when strokes are moved, added or deleted.
 */
#include <gtest/gtest.h>

#include "tests/board_core/board_builders.h"
#include "tools/stagetool/move_text.h"

namespace stagetool {
namespace {

TEST(FormatMoves, PairsLiftsWithPlacesOnAMoveStageAndUsesTheTrayOtherwise) {
  auto stage = board::testing::SoundSquareStage();
  stage.operation = board::kOperationMove;
  // The first list holds the lifts and the second the places, paired by index: {0, 62} goes with
  // {0, 57}. With one list empty, the tray fills the open end.
  const board::MoveList moves{{{0, 62}, {1, 61}}, {{0, 57}, {1, 57}}};
  EXPECT_EQ(FormatMoves(stage, moves), (std::vector<std::string>{"0:62 -> 0:57", "1:61 -> 1:57"}));
  stage.operation = board::kOperationAdd;
  EXPECT_EQ(FormatMoves(stage, board::MoveList{{}, {{0, 14}}}), std::vector<std::string>{"tray -> 0:14"});
  stage.operation = board::kOperationDelete;
  EXPECT_EQ(FormatMoves(stage, board::MoveList{{{1, 61}}, {}}), std::vector<std::string>{"1:61 -> tray"});
}

}  // namespace
}  // namespace stagetool
