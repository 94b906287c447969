// The jobs the browser hands to its Web Worker travel as text and back: what the worker answers,
// read back on the main thread, is what the same work gives when run where it was asked for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "board/core/digits.h"
#include "board/core/share_code.h"
#include "board/core/share_code_text.h"
#include "build_settings.h"
#include "engine/resources.h"
#include "game/stage_loading.h"
#include "game/worker_jobs.h"

namespace {

// As the page does it: written out, run by name in the worker, its answer read back.
template <class Job>
typename Job::Result ThroughTheWorker(const typename Job::Input& input) {
  // The job is run by a direct call, so what is tested is the trip through text, not the
  // threading. An unknown kind comes back as an empty optional, which is turned into an exception
  // before it could be dereferenced.
  const std::optional<std::string> answer = game::RunWrittenJob(Job::kKind, Job::WriteInput(input));
  if (!answer) throw std::logic_error("the worker does not know this job");
  return Job::ReadResult(*answer);
}

TEST(WorkerJobs, EveryShippedStageIsCountedInTheWorkerAsHere) {
  // The roots are reached through static calls and outlast a single test, so the old value is kept
  // to be put back after the stages are read.
  const auto saved = engine::Resources::Roots();
  engine::Resources::SetRoots({build_settings::kSourceResources});
  for (int level = 1; level <= 6; ++level) {
    for (int number = 1; number <= 50; ++number) {
      SCOPED_TRACE(std::to_string(level) + "-" + std::to_string(number));
      const game::StageLoadResult loaded = game::LoadStageRecord(level, number);
      ASSERT_TRUE(loaded.stage) << loaded.error;
      const game::SolveJob::Input input{*loaded.stage, board::kDefaultSolveWorkLimit};
      // The input is also read back by itself, so that a stage altered in writing is told apart
      // from a solve that went differently.
      const game::SolveJob::Input read = game::SolveJob::ReadInput(game::SolveJob::WriteInput(input));
      EXPECT_EQ(read.stage, input.stage);
      const game::StageSolutions here = game::SolveJob::Run(input, nullptr);
      const game::StageSolutions there = ThroughTheWorker<game::SolveJob>(input);
      // Two empty lists would compare equal, so the local result must hold at least one end state
      // for the comparison below to mean anything.
      EXPECT_FALSE(here.endStates.empty());
      EXPECT_EQ(there.endStates, here.endStates);
      EXPECT_EQ(there.gaveUp, here.gaveUp);
    }
  }
  engine::Resources::SetRoots(saved);
}

TEST(WorkerJobs, ASolveThatGaveUpSaysSo) {
  const auto saved = engine::Resources::Roots();
  engine::Resources::SetRoots({build_settings::kSourceResources});
  const game::StageLoadResult loaded = game::LoadStageRecord(6, 43);
  // Put back before the assertion, because a failing ASSERT leaves the test at once and would skip
  // anything after it.
  engine::Resources::SetRoots(saved);
  ASSERT_TRUE(loaded.stage);
  // A work limit of 1 stops the solver almost at once, so this shows that the gaveUp flag survives
  // the way through text.
  const game::StageSolutions there = ThroughTheWorker<game::SolveJob>({*loaded.stage, 1});
  EXPECT_TRUE(there.gaveUp);
}

TEST(WorkerJobs, ThePuzzleOfADayIsTheSameMadeInTheWorker) {
  // A Monday, a Sunday, the first day and one before it.
  for (const board::DayNumber day : {board::DayOfDate(2027, 1, 4), board::DayOfDate(2027, 1, 10), board::DayNumber{0},
                                     board::DayNumber{-1}}) {
    SCOPED_TRACE(day);
    const game::DailyPuzzleJob::Result here = game::DailyPuzzleJob::Run(day, nullptr);
    const game::DailyPuzzleJob::Result there = ThroughTheWorker<game::DailyPuzzleJob>(day);
    // Day 0 and day -1 must give a puzzle as well. Both results are asserted because they are
    // dereferenced below.
    ASSERT_TRUE(here);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->day, here->day);
    EXPECT_EQ(there->stage, here->stage);  // its record, titles, count and difficulty, to the bit
    EXPECT_EQ(there->solutions, here->solutions);
  }
  // Having no puzzle is an answer too: an empty result must be written and read back as empty, not
  // as a default puzzle.
  EXPECT_FALSE(game::DailyPuzzleJob::ReadResult(game::DailyPuzzleJob::WriteResult(std::nullopt)));
}

// A code with its values changed and its check character made to fit again.
template <class Edit>
std::string Recoded(const std::string& code, Edit edit) {
  // The last value is the check value. It is taken off before the edit and computed again over
  // what is left; otherwise an edited code would be reported as damaged and never reach the check
  // a case is aimed at. The code passed in must be readable, as the optional is dereferenced
  // unchecked.
  std::vector<std::uint8_t> values = *board::ReadShareCodeCharacters(code);
  values.pop_back();
  edit(values);
  values.push_back(board::ShareCodeCheckValue(values));
  return board::ShareCodeCharacters(values);
}

TEST(WorkerJobs, ACodeIsProvenInTheWorkerAsHere) {
  const auto saved = engine::Resources::Roots();
  engine::Resources::SetRoots({build_settings::kSourceResources});
  std::vector<std::string> good;
  // One stage from each level. The table below picks them by position, so good[3] is 4-30 and the
  // order here must match the names there.
  for (const auto& [level, number] : {std::pair{1, 1}, {2, 17}, {3, 5}, {4, 30}, {5, 12}, {6, 43}}) {
    const game::StageLoadResult loaded = game::LoadStageRecord(level, number);
    ASSERT_TRUE(loaded.stage) << loaded.error;
    const board::EncodedShareCode code = board::EncodeShareCode(*loaded.stage);
    ASSERT_TRUE(code.code) << code.error;
    good.push_back(*code.code);
  }
  engine::Resources::SetRoots(saved);
  const std::string& code = good.front();
  // The wrong check character is '7', or '8' when the code already ends in '7', so it always
  // differs. In the row with too many operations each value holds five bits, highest first: bit 4
  // after the version is the lowest bit of v[1], hence 1, and bits 5 and 6 are the top two of
  // v[2], hence 0x18. Together they make 7.
  const struct {
    const char* name;
    std::string text;
    board::ShareCodeProblem problem;
  } cases[] = {
      {"shipped 1-1", good[0], board::ShareCodeProblem::kNone},
      {"shipped 2-17", good[1], board::ShareCodeProblem::kNone},
      {"shipped 3-5", good[2], board::ShareCodeProblem::kNone},
      {"shipped 4-30", good[3], board::ShareCodeProblem::kNone},
      {"shipped 5-12", good[4], board::ShareCodeProblem::kNone},
      {"shipped 6-43", good[5], board::ShareCodeProblem::kNone},
      {"a browser link", "https://example.org/matchstick/#p=" + code, board::ShareCodeProblem::kNone},
      {"a game link, small letters", "  matchstick://" + code + " ", board::ShareCodeProblem::kNone},
      {"a wrong check character", code.substr(0, code.size() - 1) + (code.back() == '7' ? "8" : "7"),
       board::ShareCodeProblem::kDamaged},
      {"a newer version", Recoded(code, [](std::vector<std::uint8_t>& v) { v[0] = 2; }),
       board::ShareCodeProblem::kNewerVersion},
      // The count of operations, bits 4 to 6 after the version: 7, more than the tray holds.
      {"more operations than the tray", Recoded(code, [](std::vector<std::uint8_t>& v) { v[1] |= 1; v[2] |= 0x18; }),
       board::ShareCodeProblem::kOverLimits},
      {"too long", std::string(board::kMaxShareCodeLength + 1, '2'), board::ShareCodeProblem::kNotACode},
      {"a sentence", "try this one!", board::ShareCodeProblem::kNotACode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.text);
    const game::ReadCode here = game::ProofJob::Run(c.text, nullptr);
    const game::ReadCode there = ThroughTheWorker<game::ProofJob>(c.text);
    EXPECT_EQ(here.problem, c.problem) << here.detail;
    EXPECT_EQ(there.problem, here.problem);
    EXPECT_EQ(there.detail, here.detail);
    // Both sides must agree on whether there is a puzzle. After this, testing one pointer is
    // enough to skip the refused codes, which have nothing more to compare.
    ASSERT_EQ(there.puzzle != nullptr, here.puzzle != nullptr);
    if (!here.puzzle) continue;
    EXPECT_EQ(there.puzzle->stage, here.puzzle->stage);
    EXPECT_EQ(there.puzzle->code, here.puzzle->code);
    EXPECT_EQ(there.puzzle->solutions, here.puzzle->solutions);
  }
}

// A figure laid by tapping slots: one bit per (row, bit) slot.
board::Bits Figure(std::initializer_list<std::pair<int, int>> slots) {
  board::Bits bits;
  for (auto [row, bit] : slots) {
    // Rows are added as they are needed and those skipped over stay 0. The slots {0, 62}, {0, 61},
    // {1, 61} give two rows, the first with bits 62 and 61 set, the second with bit 61.
    if (bits.size() <= static_cast<std::size_t>(row)) bits.resize(row + 1, 0);
    // The 1 must be 64 bits wide, since slots such as 62 lie beyond an int. Naming a slot twice
    // changes nothing.
    bits[row] |= 1ull << bit;
  }
  return bits;
}

TEST(WorkerJobs, TheMakersCheckIsTheSameInTheWorker) {
  using board::MadeFigureProblem;
  // Each input is a header, an equation as text and a figure laid by hand; a row fills in either
  // the equation or the figure and leaves the other empty. In the last row the digit's pattern is
  // widened to 64 bits before it is shifted by 40, as a shift that far in a narrower type would be
  // undefined.
  const struct {
    const char* name;
    game::MadeFigureInput input;
    MadeFigureProblem problem;
  } cases[] = {
      {"an equation", {{.form = board::kFormDigit}, "6+4=4", {}}, MadeFigureProblem::kNone},
      {"an equation of two moves", {{.form = board::kFormDigit, .count = 2}, "13+15=21", {}}, MadeFigureProblem::kNone},
      {"an equation solved already", {{.form = board::kFormDigit}, "6+4=10", {}}, MadeFigureProblem::kAlreadySolved},
      {"no solution",
       {{.form = board::kFormDigit, .operation = board::kOperationDelete, .count = 3}, "1+1=1", {}},
       MadeFigureProblem::kNoSolution},
      {"no equation", {{.form = board::kFormDigit}, "6+", {}}, MadeFigureProblem::kNone},
      {"a cell with its side astray",
       {{.form = board::kFormSquare, .shapes = 1}, "", Figure({{0, 62}, {0, 61}, {1, 61}, {0, 58}})},
       MadeFigureProblem::kNone},
      {"a number", {{.form = board::kFormSimpleDigit, .digits = 1}, "", {std::uint64_t{board::DigitPattern(6)} << 40}},
       MadeFigureProblem::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const game::MadeFigureInput read = game::MadeCheckJob::ReadInput(game::MadeCheckJob::WriteInput(c.input));
    EXPECT_EQ(read.header, c.input.header);
    EXPECT_EQ(read.equation, c.input.equation);
    EXPECT_EQ(read.start, c.input.start);
    const game::CheckedFigure here = game::MadeCheckJob::Run(c.input, nullptr);
    const game::CheckedFigure there = ThroughTheWorker<game::MadeCheckJob>(c.input);
    EXPECT_EQ(here.check.problem, c.problem) << here.check.detail;
    EXPECT_EQ(there.start, here.start);
    EXPECT_EQ(there.parseError, here.parseError);
    EXPECT_EQ(there.check.problem, here.check.problem);
    EXPECT_EQ(there.check.solutions, here.check.solutions);
    EXPECT_EQ(there.check.detail, here.check.detail);
    // kNone alone does not promise a solution: the row "6+" expects it as well, though it is no
    // equation. Solutions are therefore asked for only where a start figure came out.
    if (c.problem == MadeFigureProblem::kNone && here.start) {
      EXPECT_FALSE(here.check.solutions.empty());
    }
  }
}

TEST(WorkerJobs, AnUnknownJobOrUnreadableInputIsRefused) {
  // The two failures look different to a caller: an unknown kind gives an empty answer, while a
  // known kind with input it cannot read throws.
  EXPECT_FALSE(game::RunWrittenJob("dance", "{}"));
  for (const char* input : {"", "{", "{\"stage\": 3}", "[1, 2]"}) {
    SCOPED_TRACE(input);
    EXPECT_ANY_THROW(game::RunWrittenJob(game::SolveJob::kKind, input));
  }
  // These are well-formed JSON of the wrong shape: text where a day number belongs, a number where
  // a code belongs, and an object with an empty header and nothing else.
  EXPECT_ANY_THROW(game::RunWrittenJob(game::DailyPuzzleJob::kKind, "\"monday\""));
  EXPECT_ANY_THROW(game::RunWrittenJob(game::ProofJob::kKind, "42"));
  EXPECT_ANY_THROW(game::RunWrittenJob(game::MadeCheckJob::kKind, "{\"header\": {}}"));
}

}  // namespace
