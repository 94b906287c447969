/*
 * Tests CheckStageDirectory by writing small sets of files into a temp directory and looking for a
 * phrase in the fault messages. Write encodes a stage, while WriteText puts down raw text for
 * titles or a broken stage. Check reads the directory as it is at that moment, so a test can
 * complete a set step by step and check again. Finding a phrase does not rule out other faults, so
 * sound sets are held to an empty list.
 */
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

using board::StageFault;
using board::testing::MakeStage;
using board::testing::SoundSquareStage;

bool Mentions(const std::vector<StageFault>& faults, const std::string& text) {
  for (const auto& fault : faults) {
    if (fault.message.find(text) != std::string::npos) return true;
  }
  return false;
}

class StageDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so that tests of this fixture do not share a directory.
    // Whatever an aborted run left there is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("stagetool_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const board::Stage& stage) { WriteBytes(dir_ / name, board::EncodeStage(stage)); }
  void WriteText(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is written before Check
    // reads it. An existing file is replaced.
    std::ofstream(dir_ / name) << text;
  }
  std::vector<StageFault> Check() { return CheckStageDirectory(dir_).faults; }

  std::filesystem::path dir_;
};

TEST_F(StageDirectory, SoundSetPasses) {
  Write("1_1", SoundSquareStage());
  EXPECT_TRUE(Check().empty());
}

TEST_F(StageDirectory, ResourceShorterThanItsHeader) {
  WriteText("1_1", "short");
  EXPECT_TRUE(Mentions(Check(), "header"));
}

TEST_F(StageDirectory, GapInALevel) {
  Write("1_1", SoundSquareStage());
  auto other = SoundSquareStage();
  // Clears one bit and sets another, so that 1_3 is not a copy of 1_1 and the set differs from a
  // sound one by the absent 1_2.
  other.initial[1] &= ~(1ull << 61);
  other.initial[0] |= 1ull << 58;
  Write("1_3", other);
  EXPECT_TRUE(Mentions(Check(), "missing"));
}

TEST_F(StageDirectory, RepeatedFigureAndTask) {
  Write("1_1", SoundSquareStage());
  Write("1_2", SoundSquareStage());
  EXPECT_TRUE(Mentions(Check(), "repeats the figure and task of 1_1"));
}

TEST_F(StageDirectory, NumberStageNeedsItsGoalInBothLanguages) {
  // Widened to 64 bits before the shift, since shifting a 32-bit value by 40 is undefined.
  const std::uint64_t six = std::uint64_t{board::DigitPattern(6)} << 40;
  const std::uint64_t eight = std::uint64_t{board::DigitPattern(8)} << 40;
  Write("1_1", MakeStage(board::kFormSimpleDigit, board::kOperationAdd, 1, 0, 0, 0, {six}, {eight}));
  EXPECT_TRUE(Mentions(Check(), "both languages"));
  WriteText("1_1_title_en", "Add 1 match to make 8,Make the number 8");
  EXPECT_TRUE(Mentions(Check(), "both languages"));
  // There is no comma here, so the text has a title but no goal line; the version below adds the
  // second part and clears the last fault.
  WriteText("1_1_title_jp", "8を作ろう");
  EXPECT_TRUE(Mentions(Check(), "title_jp needs a title and a goal line"));
  WriteText("1_1_title_jp", "マッチを1本足して8を作ろう,8を作ろう");
  EXPECT_TRUE(Check().empty());
}

TEST_F(StageDirectory, TitleInOneLanguageOnly) {
  Write("1_1", SoundSquareStage());
  WriteText("1_1_title_en", "Two squares,Add one match");
  EXPECT_TRUE(Mentions(Check(), "one language only"));
}

// A stage with more row pairs than the board's work rows is checked like any other, not a crash.
TEST_F(StageDirectory, StageWithRowsPastTheBoardsWorkRows) {
  auto stage = SoundSquareStage();
  // The added entries are zero, so the figure stays the same and still has its one solution.
  stage.initial.resize(12, 0);
  stage.answer.resize(12, 0);
  Write("1_1", stage);
  const CheckReport report = CheckStageDirectory(dir_);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(report.faults.empty()) << report.faults.front().message;
  ASSERT_EQ(report.stages.size(), 1u);
  EXPECT_EQ(report.stages[0].solutions, 1u);
}

}  // namespace
}  // namespace stagetool
