// The jobs the browser hands to its Web Worker travel as text and back: what the worker answers,
// read back on the main thread, is what the same work gives when run where it was asked for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "build_settings.h"
#include "engine/resources.h"
#include "game/stage_loading.h"
#include "game/worker_jobs.h"

namespace {

// As the page does it: written out, run by name in the worker, its answer read back.
template <class Job>
typename Job::Result ThroughTheWorker(const typename Job::Input& input) {
  const std::optional<std::string> answer = game::RunWrittenJob(Job::kKind, Job::WriteInput(input));
  if (!answer) throw std::logic_error("the worker does not know this job");
  return Job::ReadResult(*answer);
}

TEST(WorkerJobs, EveryShippedStageIsCountedInTheWorkerAsHere) {
  const auto saved = engine::Resources::Roots();
  engine::Resources::SetRoots({build_settings::kSourceResources});
  for (int level = 1; level <= 6; ++level) {
    for (int number = 1; number <= 50; ++number) {
      SCOPED_TRACE(std::to_string(level) + "-" + std::to_string(number));
      const game::StageLoadResult loaded = game::LoadStageRecord(level, number);
      ASSERT_TRUE(loaded.stage) << loaded.error;
      const game::SolveJob::Input input{*loaded.stage, board::kDefaultSolveWorkLimit};
      const game::SolveJob::Input read = game::SolveJob::ReadInput(game::SolveJob::WriteInput(input));
      EXPECT_EQ(read.stage, input.stage);
      const game::StageSolutions here = game::SolveJob::Run(input, nullptr);
      const game::StageSolutions there = ThroughTheWorker<game::SolveJob>(input);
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
  engine::Resources::SetRoots(saved);
  ASSERT_TRUE(loaded.stage);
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
    ASSERT_TRUE(here);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->day, here->day);
    EXPECT_EQ(there->stage, here->stage);  // its record, titles, count and difficulty, to the bit
    EXPECT_EQ(there->solutions, here->solutions);
  }
  EXPECT_FALSE(game::DailyPuzzleJob::ReadResult(game::DailyPuzzleJob::WriteResult(std::nullopt)));
}

TEST(WorkerJobs, AnUnknownJobOrUnreadableInputIsRefused) {
  EXPECT_FALSE(game::RunWrittenJob("dance", "{}"));
  for (const char* input : {"", "{", "{\"stage\": 3}", "[1, 2]"}) {
    SCOPED_TRACE(input);
    EXPECT_ANY_THROW(game::RunWrittenJob(game::SolveJob::kKind, input));
  }
  EXPECT_ANY_THROW(game::RunWrittenJob(game::DailyPuzzleJob::kKind, "\"monday\""));
}

}  // namespace
