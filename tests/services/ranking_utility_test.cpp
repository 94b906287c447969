/*
 * Tests how RankingUtility turns cleared stages, scores and sign-in into requests to the game
 * services, with a RecordingGameServices as the platform. Tests call its static functions, then
 * compare the recorded request strings or the captured log lines with what they expect. Requests
 * carry ids while the cases are written with keys, so Id() translates through GPGSIds. The
 * recorder answers within the call, so no frames are stepped.
 */
#include "progress/ranking_utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "build_settings.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "tests/services/recording_game_services.h"

namespace progress {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class RankingUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoots({build_settings::kSourceResources});
    Quorvel::AppConfig::Discard();
    RankingUtility::UsePlatform(services);
    engine::Log::SetQuiet(true);
    engine::Log::StartCapture();
  }
  void TearDown() override {
    // RankingUtility holds the platform in static state; left set, it would send requests of a
    // later test to this recorder.
    RankingUtility::UsePlatform(nullptr);
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
  }

  static std::string Id(const std::string& key) { return GPGSIds::Get(key); }

  std::shared_ptr<RecordingGameServices> services = std::make_shared<RecordingGameServices>();
};

struct ClearCase {
  const char* name;
  int level, stageCount, totalCount;
  std::vector<std::string> requests;  // with keys standing in for their ids
};

class FirstClear : public RankingUtilityTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(FirstClear, ReportsTheAchievementStepsInOrder) {
  const ClearCase& c = GetParam();
  RankingUtility::ReportProgress(c.level, c.stageCount, c.totalCount);

  std::vector<std::string> expected;
  for (const std::string& request : c.requests) {
    // Swaps the key in each expected line for its id. In "increment
    // achievement_clear_all_lv3_stages 1" the key starts at 10 and ends at the next space, so
    // "increment " and " 1" are kept. A case without a key and a space after it would make substr
    // throw.
    const auto key = request.find("achievement_");
    const auto end = request.find(' ', key);
    expected.push_back(request.substr(0, key) + Id(request.substr(key, end - key)) + request.substr(end));
  }
  EXPECT_THAT(services->requests, ElementsAreArray(expected));
}

// The first stage of a level gives its one-go achievement and then a step, the second stage a step
// alone. Clear number 300 gives the step first and then the achievement for all stages.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstClear,
    ::testing::Values(
        ClearCase{"FirstStageOfLevel3", 3, 1, 51,
                  {"progress achievement_clear_lv3_first_stage 100", "increment achievement_clear_all_lv3_stages 1"}},
        ClearCase{"SecondStageOfLevel3", 3, 2, 52, {"increment achievement_clear_all_lv3_stages 1"}},
        ClearCase{"LastOfAll300", 6, 50, 300,
                  {"increment achievement_clear_all_lv6_stages 1", "progress achievement_clear_all_stages 100"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RankingUtilityTest, TheScoreGoesToTheLeaderboardOfClearedStages) {
  RankingUtility::ReportScore(300);
  EXPECT_THAT(services->requests, ElementsAre("score " + GPGSIds::leaderboard_clear_stages() + " 300"));
}

TEST_F(RankingUtilityTest, AuthWhileSignedInDoesNothing) {
  services->signedIn = true;
  bool called = false;
  RankingUtility::Auth([&](bool) { called = true; });
  // Without a callback the outcome would go to the log, so this second call is what gives the
  // empty log below its meaning.
  RankingUtility::Auth();

  EXPECT_TRUE(services->requests.empty());
  EXPECT_FALSE(called);
  EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(RankingUtilityTest, AGivenCallbackTakesTheOutcomeInsteadOfTheLog) {
  services->outcome = false;
  std::vector<bool> outcomes;
  RankingUtility::Auth([&](bool ok) { outcomes.push_back(ok); });
  RankingUtility::ReportProgress(2, 1, 7, [&](bool ok) { outcomes.push_back(ok); });

  // Two calls give three answers: one for the sign-in and two for the progress, as a stage count
  // of 1 makes two requests and the callback runs for each.
  EXPECT_THAT(outcomes, ElementsAre(false, false, false));
  EXPECT_TRUE(engine::Log::Captured().empty());
}

struct LogCase {
  const char* name;
  bool outcome;
  std::vector<std::string> lines;  // "{id}" stands for the level 2 first-stage id
};

class DefaultLog : public RankingUtilityTest, public ::testing::WithParamInterface<LogCase> {};

// No call here passes a callback, so each of the three must write exactly one line, in the order
// of the calls.
TEST_P(DefaultLog, WritesTheFixedLinesOfEachOutcome) {
  services->outcome = GetParam().outcome;
  RankingUtility::Auth();
  RankingUtility::ReportScore(12);
  RankingUtility::ReportProgress("achievement_clear_lv2_first_stage", 0);

  std::vector<std::string> expected;
  // Taken by value because the line is edited, while the test parameter is const. Lines without
  // "{id}" are compared as they stand.
  for (std::string line : GetParam().lines) {
    if (const auto at = line.find("{id}"); at != std::string::npos)
      line.replace(at, 4, Id("achievement_clear_lv2_first_stage"));
    expected.push_back(line);
  }
  EXPECT_THAT(engine::Log::Captured(), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DefaultLog,
                         ::testing::Values(LogCase{"Success", true, {"認証成功", "スコア送信成功", "s succeeded {id}"}},
                                           LogCase{"Failure", false, {"認証失敗", "スコア送信失敗", "send failed {id}"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RankingUtilityTest, TheIdTableHasAConfiguredIdForEveryKeyOfTenLevels) {
  const auto& names = GPGSIds::Names();
  EXPECT_EQ(names.size(), 22u);
  std::set<std::string> distinct;
  for (const std::string& name : names) distinct.insert(Id(name));
  // The set drops repeats, so equal sizes mean that no two names lead to the same id.
  EXPECT_EQ(distinct.size(), names.size()) << "two constants share an id";
  // Only the length of an id is checked, so a missing or cut-off id fails while the ids themselves
  // are not repeated here.
  for (int level = 1; level <= 10; ++level)
    for (const std::string& key : {"achievement_clear_lv" + std::to_string(level) + "_first_stage",
                                  "achievement_clear_all_lv" + std::to_string(level) + "_stages"})
      EXPECT_EQ(Id(key).size(), 18u) << key;
  EXPECT_EQ(GPGSIds::leaderboard_clear_stages().size(), 18u);
  EXPECT_EQ(GPGSIds::achievement_clear_all_stages().size(), 18u);
  EXPECT_EQ(GPGSIds::IOS_LEADERBOARD_ID().size(), 22u);
  EXPECT_EQ(GPGSIds::achievement_clear_lv10_first_stage(), Id("achievement_clear_lv10_first_stage"));
}

TEST_F(RankingUtilityTest, AKeyTheIdTableLacksIsAFault) {
  // Level 11 is one past the last level in the table. The lookup throws before a request is made,
  // so the recorder stays empty.
  EXPECT_THROW(RankingUtility::ReportProgress("achievement_clear_lv11_first_stage", 0), std::out_of_range);
  EXPECT_TRUE(services->requests.empty());
}

}  // namespace
}  // namespace progress
