// The game's own solve of a stage (loaded as the screen loads it, solved on the worker thread,
// handed back to the main thread) counts exactly the end states `stagetool solve` counts, on
// every shipped stage.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <thread>

#include "build_settings.h"
#include "engine/background_job.h"
#include "engine/resources.h"
#include "game/stage_loading.h"
#include "game/stage_solutions.h"

#ifdef STAGETOOL_PROGRAM
namespace game_test {
namespace {

// What `stagetool solve` prints for a stage file: its count, or -1 when it gave up or failed.
long ToolCount(const std::string& file) {
  const std::string command = std::string("'") + STAGETOOL_PROGRAM + "' solve '" + file + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  std::smatch m;
  if (!std::regex_search(output, m, std::regex(R"(\nsolutions: (\d+)\n)"))) return -1;
  return std::stol(m[1]);
}

game::StageSolutions SolveAsTheScreenDoes(const board::Stage& stage) {
  engine::BackgroundJob<game::StageSolutions> job;
  job.Start([&stage](const std::atomic<bool>& stop) { return game::SolveForScreen(stage, &stop); });
  // The screen takes the result on a later frame; here the main thread just keeps asking.
  for (;;) {
    if (auto result = job.Take()) return std::move(*result);
    std::this_thread::yield();
  }
}

TEST(ShippedSolutionCounts, TheInGameSolveCountsWhatStagetoolSolveCounts) {
  const auto saved = engine::Resources::Roots();
  engine::Resources::SetRoots({build_settings::kSourceResources});
  int checked = 0;
  for (int level = 1; level <= 6; ++level) {
    for (int number = 1; number <= 50; ++number) {
      SCOPED_TRACE("stage " + std::to_string(level) + "-" + std::to_string(number));
      const game::StageLoadResult loaded = game::LoadStageRecord(level, number);
      ASSERT_TRUE(loaded.stage) << loaded.error;
      const game::StageSolutions inGame = SolveAsTheScreenDoes(*loaded.stage);
      ASSERT_FALSE(inGame.gaveUp);
      const std::string file = std::string(build_settings::kSourceResources) + "/" +
                               game::StageResourcePath(level, number);
      EXPECT_EQ(static_cast<long>(inGame.endStates.size()), ToolCount(file));
      // The stored answer leads the list, so finding it is "Solution 1".
      ASSERT_FALSE(inGame.endStates.empty());
      EXPECT_EQ(game::SolutionNumber(inGame, loaded.stage->answer), 1);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 300);
  engine::Resources::SetRoots(saved);
}

}  // namespace
}  // namespace game_test
#endif
