#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/core/stage.h"
#include "tests/board_core/board_builders.h"
#include "tools/stagetool/stage_checker.h"
#include "tools/stagetool/stage_files.h"

namespace stagetool {
namespace {

using board::testing::FullSquareGrid;
using board::testing::FullTriangleBoard;
using board::testing::MakeStage;

// Two cells with the right side missing; add it back. A sound stage to break in one way each.
board::Stage GoodStage() {
  auto start = FullSquareGrid(2, 1);
  start[0] &= ~(1ull << 58);
  return MakeStage(board::kFormSquare, board::kOperationAdd, 1, 2, 2, 1, start, FullSquareGrid(2, 1));
}

std::vector<StageFault> Faults(const board::Stage& stage) {
  std::vector<StageFault> faults;
  CheckStage("1_1", stage, faults);
  return faults;
}

bool Mentions(const std::vector<StageFault>& faults, const std::string& text) {
  for (const auto& fault : faults) {
    if (fault.message.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(CheckStage, SoundStagePasses) { EXPECT_TRUE(Faults(GoodStage()).empty()); }

struct BrokenStage {
  const char* name;
  board::Stage stage;
  const char* fault;
};

std::vector<BrokenStage> BrokenStages() {
  std::vector<BrokenStage> cases;
  auto tall = GoodStage();
  tall.height = 10;
  tall.initial.resize(11);
  tall.answer.resize(11);
  cases.push_back({"too_tall_for_the_board", tall, "10 rows"});
  auto short_rows = GoodStage();
  short_rows.initial.resize(1);
  short_rows.answer.resize(1);
  cases.push_back({"too_few_rows", short_rows, "rows"});
  auto form = GoodStage();
  form.form = 7;
  cases.push_back({"unknown_form", form, "unknown form"});
  auto operation = GoodStage();
  operation.operation = 0;
  cases.push_back({"unknown_operation", operation, "unknown operation"});
  auto tray = GoodStage();
  tray.ope_num = board::kTraySlotCount + 1;
  cases.push_back({"more_than_the_tray", tray, "tray"});
  auto stray = GoodStage();
  stray.initial[0] |= 1ull << 63;
  cases.push_back({"bit_outside_the_slots", stray, "outside the form's slots"});
  auto past = GoodStage();
  past.initial.push_back(1ull << 62);
  past.answer.push_back(1ull << 62);
  cases.push_back({"match_past_the_last_row", past, "outside the form's slots"});
  auto far = GoodStage();
  far.ope_num = 2;
  cases.push_back({"answer_not_in_exact_count", far, "not exactly 2 operations away"});
  auto wrong = GoodStage();
  wrong.result_num = 1;
  cases.push_back({"answer_fails_the_goal", wrong, "does not pass the goal test"});
  auto solved = MakeStage(board::kFormSquare, board::kOperationMove, 1, 2, 3, 1, FullSquareGrid(2, 1));
  solved.initial.assign({solved.initial[0], solved.initial[1]});
  solved.answer = solved.initial;
  cases.push_back({"already_solved", solved, "already meets the goal"});
  auto wide = MakeStage(board::kFormTriangle, board::kOperationDelete, 1, 1, 5, 1, FullTriangleBoard(5, 1));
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
  board::StageLayout layout;
  layout.match_scale = 0.5f;
  layout.entries.push_back({0.001f, 0.0f, 0, 0, 62, board::SlotKind::Slot, false, true});
  layout.entries.push_back({-0.004f, 0.0f, -90, 0, 61, board::SlotKind::Slot, false, true});
  std::vector<StageFault> faults;
  CheckLayout("1_1", layout, faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].message.find("0:62 and 0:61 share the key 0.00:0.00"), std::string::npos);
}

class StageDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("stagetool_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const board::Stage& stage) { WriteBytes(dir_ / name, board::EncodeStage(stage)); }
  void WriteText(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  std::vector<StageFault> Check() { return CheckStageDirectory(dir_).faults; }

  std::filesystem::path dir_;
};

TEST_F(StageDirectory, SoundSetPasses) {
  Write("1_1", GoodStage());
  EXPECT_TRUE(Check().empty());
}

TEST_F(StageDirectory, ResourceShorterThanItsHeader) {
  WriteText("1_1", "short");
  EXPECT_TRUE(Mentions(Check(), "header"));
}

TEST_F(StageDirectory, GapInALevel) {
  Write("1_1", GoodStage());
  auto other = GoodStage();
  other.initial[1] &= ~(1ull << 61);
  other.initial[0] |= 1ull << 58;
  Write("1_3", other);
  EXPECT_TRUE(Mentions(Check(), "missing"));
}

TEST_F(StageDirectory, RepeatedFigureAndTask) {
  Write("1_1", GoodStage());
  Write("1_2", GoodStage());
  EXPECT_TRUE(Mentions(Check(), "repeats the figure and task of 1_1"));
}

TEST_F(StageDirectory, NumberStageNeedsItsGoalInBothLanguages) {
  const std::uint64_t six = std::uint64_t{board::DigitPattern(6)} << 40;
  const std::uint64_t eight = std::uint64_t{board::DigitPattern(8)} << 40;
  Write("1_1", MakeStage(board::kFormSimpleDigit, board::kOperationAdd, 1, 0, 0, 0, {six}, {eight}));
  EXPECT_TRUE(Mentions(Check(), "both languages"));
  WriteText("1_1_title_en", "Add 1 match to make 8,Make the number 8");
  EXPECT_TRUE(Mentions(Check(), "both languages"));
  WriteText("1_1_title_jp", "8を作ろう");
  EXPECT_TRUE(Mentions(Check(), "title_jp needs a title and a goal line"));
  WriteText("1_1_title_jp", "マッチを1本足して8を作ろう,8を作ろう");
  EXPECT_TRUE(Check().empty());
}

TEST_F(StageDirectory, TitleInOneLanguageOnly) {
  Write("1_1", GoodStage());
  WriteText("1_1_title_en", "Two squares,Add one match");
  EXPECT_TRUE(Mentions(Check(), "one language only"));
}

}  // namespace
}  // namespace stagetool
