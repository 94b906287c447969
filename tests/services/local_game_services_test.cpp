/*
 * Exercises the local game services through their state file, in a temporary folder or, for power
 * cuts, on a disk in memory. A typical test signs in, sends a report, steps the driver one frame
 * and then reads the outcome, while state() already shows the change before that frame.
 * Persistence is checked by building a second service on the same file, since the constructor
 * loads it. Damaged input is tested twice: the parser must throw, and the service must set the
 * file aside and start empty.
 */
#include "platform/services/local_game_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <optional>

#include "engine/headless_driver.h"
#include "engine/log.h"
#include "tests/support/disk_full.h"
#include "tests/support/power_cut_file_calls.h"
#include "tests/support/temp_folder.h"

namespace services {
namespace {

// The number in an achievement is its step count: "first" has 0 and unlocks in one go, while "all"
// needs 50 steps. Ids that are not listed here are refused.
const GameServicesCatalog kCatalog{
    {{"board", "Cleared stages", 300, "クリアしたステージ数"}},
    {{"first", "Level 1: first clear", 0, "レベル1: 初クリア"},
     {"all", "Level 1: all 50 stages", 50, "レベル1: 全50ステージ"}},
};

class LocalGameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }

  std::string File() const { return (folder / "services.json").string(); }
  // Services that signed in and got the answer.
  LocalGameServices SignedIn() {
    LocalGameServices services(kCatalog, File());
    // Sign-in takes effect at once, so the services can be used without stepping the driver. The
    // empty callback means nobody waits for this outcome.
    services.Authenticate({});
    return services;
  }
  // Catch the outcome of a request, delivered on the next frame.
  ResultCallback Catch() {
    // Clearing the old outcome first keeps an earlier answer from passing for the one awaited now.
    outcome.reset();
    return [this](bool ok) { outcome = ok; };
  }

  TempFolder folder{"local_game_services"};
  engine::HeadlessDriver driver;
  // Empty means no answer has come yet, which is different from false, an answer of failure.
  std::optional<bool> outcome;
};

TEST_F(LocalGameServicesTest, OutcomesArriveOnTheNextFrame) {
  LocalGameServices services(kCatalog, File());
  services.Authenticate(Catch());
  // The callback waits for the frame although the sign-in itself already counts.
  EXPECT_FALSE(outcome.has_value());
  EXPECT_TRUE(services.IsAuthenticated());

  driver.Step();
  EXPECT_EQ(outcome, true);
}

TEST_F(LocalGameServicesTest, RequestsBeforeSignInFailAndWriteNothing) {
  LocalGameServices services(kCatalog, File());
  services.ReportScore("board", 3, Catch());
  driver.Step();

  EXPECT_EQ(outcome, false);
  // The file comes into being with the first accepted report, so a refused one must not leave an
  // empty file behind.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(LocalGameServicesTest, AnIncrementalAchievementUnlocksAtItsLastStepAndStopsThere) {
  LocalGameServices services = SignedIn();
  // 49 steps leave it locked at {false, 49}. The 50th unlocks it, and a 51st still reports success
  // but leaves the count at 50.
  for (int clear = 1; clear <= 49; ++clear) services.IncrementAchievement("all", 1, {});
  EXPECT_EQ(services.state().achievements.at("all"), (AchievementProgress{false, 49}));

  services.IncrementAchievement("all", 1, {});
  services.IncrementAchievement("all", 1, Catch());
  driver.Step();

  EXPECT_EQ(outcome, true);
  EXPECT_EQ(services.state().achievements.at("all"), (AchievementProgress{true, 50}));
}

TEST_F(LocalGameServicesTest, TheBestScoreIsKept) {
  LocalGameServices services = SignedIn();
  services.ReportScore("board", 42, {});
  // A lower score is no error; it simply does not replace the 42.
  services.ReportScore("board", 7, {});
  EXPECT_EQ(services.state().bestScores.at("board"), 42);
}

TEST_F(LocalGameServicesTest, WhatWasReportedIsThereInTheNextRun) {
  {
    LocalGameServices services = SignedIn();
    services.ReportScore("board", 42, {});
    services.ReportProgress("first", 100.0, {});
    services.IncrementAchievement("all", 3, {});
  }
  // The first run's services are gone by now, so these values can come only from the file. Sign-in
  // is not stored, yet the state can be read without it.
  const LocalGameServices nextRun(kCatalog, File());

  EXPECT_FALSE(nextRun.IsAuthenticated());
  EXPECT_EQ(nextRun.state().bestScores.at("board"), 42);
  EXPECT_EQ(nextRun.state().achievements.at("first"), (AchievementProgress{true, 0}));
  EXPECT_EQ(nextRun.state().achievements.at("all"), (AchievementProgress{false, 3}));
}

struct RefusedCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the cases capture nothing.
  void (*request)(LocalGameServices&, ResultCallback);
};

class RefusedRequest : public LocalGameServicesTest, public ::testing::WithParamInterface<RefusedCase> {};

// The services are signed in, so each failure comes from the request itself. An untouched state
// and a missing file show that it was refused before anything was written.
TEST_P(RefusedRequest, FailsAndChangesNothing) {
  LocalGameServices services = SignedIn();
  GetParam().request(services, Catch());
  driver.Step();

  EXPECT_EQ(outcome, false);
  EXPECT_EQ(services.state(), GameServicesState{});
  EXPECT_FALSE(std::filesystem::exists(File()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRequest,
    ::testing::Values(
        RefusedCase{"UnknownLeaderboard", [](LocalGameServices& s, ResultCallback d) { s.ReportScore("nope", 1, d); }},
        RefusedCase{"UnknownAchievement",
                    [](LocalGameServices& s, ResultCallback d) { s.ReportProgress("nope", 100.0, d); }},
        RefusedCase{"StepsForAOneGoAchievement",
                    [](LocalGameServices& s, ResultCallback d) { s.IncrementAchievement("first", 1, d); }},
        RefusedCase{"NoSteps", [](LocalGameServices& s, ResultCallback d) { s.IncrementAchievement("all", 0, d); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalGameServicesTest, AFailedWriteReportsFailureAndKeepsTheOldState) {
  LocalGameServices services = SignedIn();
  services.ReportScore("board", 5, {});
  const std::string before = ReadWholeFile(File());
  {
    // The limit covers the whole process, so the scope ends right after the report, before the
    // checks run.
    DiskFullScope full;
    services.ReportScore("board", 9, Catch());
  }
  driver.Step();

  EXPECT_EQ(outcome, false);
  // The new score must not stay in memory when its write failed; otherwise this run would show 9
  // and the next one 5.
  EXPECT_EQ(services.state().bestScores.at("board"), 5);
  EXPECT_EQ(ReadWholeFile(File()), before);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "services.json") << "a stray file after the failed write";
}

// The names in the test folder that start with prefix.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
  // The order of a directory listing is unspecified, so sorting gives callers a stable first name.
  std::sort(names.begin(), names.end());
  return names;
}

// The power cut before each step of a write: the next start finds the
// best score before the report or after it, and after it once the report
// said it was kept.
TEST_F(LocalGameServicesTest, APowerCutAtAnyStepOfAWriteLeavesTheOldStateOrTheNew) {
  // Paths below this mount point go to the disk in memory; others still reach the real file
  // system.
  const std::string file = "/power-cut-disk/services.json";
  std::optional<bool> kept;
  std::vector<std::string> problems;
  const int steps = CutAtEveryStep(
      "/power-cut-disk",
      [&](PowerCutFileCalls&) {
        // The first score is stored before the steps are counted, so the cuts fall only within the
        // write of the second.
        LocalGameServices services(kCatalog, file);
        services.Authenticate({});
        services.ReportScore("board", 5, {});
        driver.Step();
      },
      [&] {
        // This runs once to count the steps and once more for each cut, so the answer of the
        // previous round has to be cleared.
        kept.reset();
        LocalGameServices services(kCatalog, file);
        services.Authenticate({});
        services.ReportScore("board", 9, [&](bool ok) { kept = ok; });
        driver.Step();
      },
      [&](PowerCutFileCalls&, bool finished) {
        const auto best = LocalGameServices(kCatalog, file).state().bestScores;
        const std::int64_t score = best.count("board") ? best.at("board") : -1;
        // A cut during the write may leave 5 or 9. Once the write has finished, only 9 will do,
        // and the callback must have said true. A score of -1 means that none was found, which is
        // wrong in both cases.
        const bool ok = score == 9 || (!finished && score == 5);
        return ok && (!finished || kept == true) ? std::string() : "the next start found " + std::to_string(score);
      },
      problems);
  // With no steps counted, the write would never have touched the disk in memory and no cut would
  // have been tried.
  EXPECT_GT(steps, 0);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(LocalGameServicesTest, AnUnreadableFileIsSetAsideWholeUnderANewNameEachTime) {
  // One byte over the limit, so the size alone makes this file unreadable.
  const std::string tooBig(kMaxStateFileBytes + 1, ' ');
  for (const std::string& contents : {std::string("{\"leaderboards\": ["), std::string("[]"), tooBig}) {
    WriteWholeFile(File(), contents);
    LocalGameServices services(kCatalog, File());
    EXPECT_EQ(services.state(), GameServicesState{});
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
  const auto aside = NamesStartingWith(folder.path(), "services.json.bad-");
  // Three bad files give three names, so a later one never overwrites an earlier one. The test
  // also relies on the first file's name sorting first.
  ASSERT_EQ(aside.size(), 3u);
  EXPECT_EQ(ReadWholeFile(folder / aside[0]), "{\"leaderboards\": [");
}

TEST_F(LocalGameServicesTest, AFolderInTheFilesPlaceIsSetAsideAndTheServicesStartEmpty) {
  // This makes services.json itself a folder, and not an empty one. Moving it away frees the name,
  // so the report below can be written.
  std::filesystem::create_directories(folder / "services.json" / "inside");
  LocalGameServices services = SignedIn();
  EXPECT_EQ(services.state(), GameServicesState{});
  services.ReportScore("board", 4, Catch());
  driver.Step();
  EXPECT_EQ(outcome, true);
  EXPECT_EQ(NamesStartingWith(folder.path(), "services.json.bad-").size(), 1u);
  EXPECT_EQ(ParseStateFile(ReadWholeFile(File())).bestScores.at("board"), 4);
}

struct StateFileCase {
  const char* name;
  const char* text;
};

class MalformedStateFile : public ::testing::TestWithParam<StateFileCase> {};

TEST_P(MalformedStateFile, IsRefused) { EXPECT_THROW(ParseStateFile(GetParam().text), GameServicesStateError); }

// Values of the wrong type are refused, not converted: 1.5 is not cut to 1, and the text "3" is
// not read as a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedStateFile,
    ::testing::Values(StateFileCase{"NotJson", "{"}, StateFileCase{"AList", "[]"},
                      StateFileCase{"ScoresNotAnObject", R"({"leaderboards": [1]})"},
                      StateFileCase{"FractionalScore", R"({"leaderboards": {"board": 1.5}})"},
                      StateFileCase{"StepsAsText", R"({"achievements": {"all": {"steps": "3"}}})"},
                      StateFileCase{"AchievementNotAnObject", R"({"achievements": {"all": true}})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace services
