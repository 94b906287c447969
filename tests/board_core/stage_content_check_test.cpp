/*
 * Checks that a sound stage passes the content check and that each kind of damage is reported in
 * recognisable words. Faults runs the check and returns its list, and Mentions looks for a phrase
 * in that list. BrokenStages builds the damaged stages, mostly by spoiling one property of the
 * sound one, and a parameterized test runs each as its own case. A separate test gives CheckLayout
 * a layout made by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/core/stage.h"
#include "board/core/stage_content_check.h"
#include "tests/board_core/board_builders.h"

namespace board {
namespace {

using board::testing::FullSquareGrid;
using board::testing::FullTriangleBoard;
using board::testing::MakeStage;
using board::testing::SoundSquareStage;

std::vector<StageFault> Faults(const Stage& stage) {
  std::vector<StageFault> faults;
  CheckStageContent("1_1", stage, faults);
  return faults;
}

// Matches a substring of any message, so a stage that trips several checks still passes as long as
// the expected fault is in the list.
bool Mentions(const std::vector<StageFault>& faults, const std::string& text) {
  for (const auto& fault : faults) {
    if (fault.message.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(CheckStageContent, SoundStagePasses) { EXPECT_TRUE(Faults(SoundSquareStage()).empty()); }

struct BrokenStage {
  const char* name;
  Stage stage;
  const char* fault;
};

std::vector<BrokenStage> BrokenStages() {
  std::vector<BrokenStage> cases;
  auto tall = SoundSquareStage();
  tall.height = 10;
  // Both boards grow with the height, since a grid of height 10 needs 11 rows; the height is then
  // the thing at fault, not a lack of rows.
  tall.initial.resize(11);
  tall.answer.resize(11);
  cases.push_back({"too_tall_for_the_board", tall, "10 rows"});
  auto short_rows = SoundSquareStage();
  short_rows.initial.resize(1);
  short_rows.answer.resize(1);
  cases.push_back({"too_few_rows", short_rows, "rows"});
  auto form = SoundSquareStage();
  form.form = 7;
  cases.push_back({"unknown_form", form, "unknown form"});
  auto operation = SoundSquareStage();
  operation.operation = 0;
  cases.push_back({"unknown_operation", operation, "unknown operation"});
  auto tray = SoundSquareStage();
  tray.ope_num = kTraySlotCount + 1;
  cases.push_back({"more_than_the_tray", tray, "tray"});
  auto stray = SoundSquareStage();
  stray.initial[0] |= 1ull << 63;
  cases.push_back({"bit_outside_the_slots", stray, "outside the form's slots"});
  auto past = SoundSquareStage();
  // The extra row goes on both boards, so it adds no difference between start and answer.
  past.initial.push_back(1ull << 62);
  past.answer.push_back(1ull << 62);
  cases.push_back({"match_past_the_last_row", past, "outside the form's slots"});
  auto far = SoundSquareStage();
  far.ope_num = 2;
  cases.push_back({"answer_not_in_exact_count", far, "not exactly 2 operations away"});
  auto wrong = SoundSquareStage();
  wrong.result_num = 1;
  cases.push_back({"answer_fails_the_goal", wrong, "does not pass the goal test"});
  // Two full squares already meet the goal of 2, and the answer is then made equal to the start.
  auto solved = MakeStage(kFormSquare, kOperationMove, 1, 2, 3, 1, FullSquareGrid(2, 1));
  solved.initial.assign({solved.initial[0], solved.initial[1]});
  solved.answer = solved.initial;
  cases.push_back({"already_solved", solved, "already meets the goal"});
  auto wide = MakeStage(kFormTriangle, kOperationDelete, 1, 1, 5, 1, FullTriangleBoard(5, 1));
  wide.place_num = -1;
  cases.push_back({"reaches_outside_the_board", wide, "outside the board"});
  return cases;
}

class CheckCatches : public ::testing::TestWithParam<BrokenStage> {};

TEST_P(CheckCatches, EachFaultOnItsOwn) {
  const auto faults = Faults(GetParam().stage);
  EXPECT_TRUE(Mentions(faults, GetParam().fault)) << (faults.empty() ? "no fault" : faults.front().message);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CheckCatches, ::testing::ValuesIn(BrokenStages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckLayout, CatchesTwoSlotsOnOneKey) {
  StageLayout layout;
  layout.match_scale = 0.5f;
  layout.entries.push_back({0.001f, 0.0f, 0, 0, 62, SlotKind::Slot, false, true});
  // At two decimals 0.001 and -0.004 both become zero, so the slots collide. The expected key has
  // no minus sign: a negative zero must not give a different key.
  layout.entries.push_back({-0.004f, 0.0f, -90, 0, 61, SlotKind::Slot, false, true});
  std::vector<StageFault> faults;
  CheckLayout("1_1", layout, faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].message.find("0:62 and 0:61 share the key 0.00:0.00"), std::string::npos);
}

}  // namespace
}  // namespace board
