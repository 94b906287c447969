// The record of the puzzles of the day: its run of days, and its place in the save file beside
// the player record, which files from before it and builds without it read as they always did.
#include "progress/daily_record.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "save_file_test.h"

namespace {

using progress::DailyRecord;
using progress::SaveController;
using progress::SaveData;

struct SolveCase {
  const char* name;
  std::vector<std::int64_t> days;  // solved in this order
  std::int32_t daysSolved, currentRun, bestRun;
  std::int64_t today;
  std::int32_t runToday;
};

class DailyRunTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(DailyRunTest, CountsDistinctDaysAndTheRunOfConsecutiveOnes) {
  const SolveCase& c = GetParam();
  DailyRecord record;
  for (std::int64_t day : c.days) progress::RecordDailySolve(record, day);
  EXPECT_EQ(record.daysSolved, c.daysSolved);
  EXPECT_EQ(record.currentRun, c.currentRun);
  EXPECT_EQ(record.bestRun, c.bestRun);
  EXPECT_EQ(progress::RunOn(record, c.today), c.runToday);
  // The text the save file holds reads back as the same record.
  const DailyRecord back = progress::ParseDailyRecord(progress::DailyRecordText(record));
  EXPECT_EQ(back.daysSolved, record.daysSolved);
  EXPECT_EQ(back.currentRun, record.currentRun);
  EXPECT_EQ(back.bestRun, record.bestRun);
  EXPECT_EQ(back.lastSolvedDay, record.lastSolvedDay);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DailyRunTest,
    ::testing::Values(SolveCase{"none", {}, 0, 0, 0, 20000, 0},
                      SolveCase{"one", {20000}, 1, 1, 1, 20000, 1},
                      SolveCase{"threeInARowStillAliveNextDay", {20000, 20001, 20002}, 3, 3, 3, 20003, 3},
                      SolveCase{"aMissedDayEndsTheRun", {20000, 20001}, 2, 2, 2, 20003, 0},
                      SolveCase{"theSameDayTwiceCountsOnce", {20000, 20000, 20001}, 2, 2, 2, 20001, 2},
                      // A day solved with the clock ahead does not stop today's solve from counting.
                      SolveCase{"todayAfterADayInTheFutureCounts", {20035, 20005}, 2, 1, 1, 20005, 1},
                      SolveCase{"andTheRunGoesOnFromToday", {20035, 20005, 20006}, 3, 2, 2, 20006, 2},
                      SolveCase{"aLastDayAfterTodayHoldsNoRun", {20035}, 1, 1, 1, 20005, 0},
                      SolveCase{"theEarliestDayHoldsNoRun", {20000}, 1, 1, 1, INT64_MIN, 0},
                      SolveCase{"aNewRunKeepsTheBest", {100, 101, 102, 200, 201}, 5, 2, 3, 201, 2},
                      SolveCase{"daysBefore1970", {-2, -1, 0}, 3, 3, 3, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyRecordText, AMemberOfTheWrongTypeOrAnUnreadableTextStartsThatPartAgain) {
  const DailyRecord mixed = progress::ParseDailyRecord(R"({"daysSolved": "many", "currentRun": 4, "bestRun": 2.5})");
  EXPECT_EQ(mixed.daysSolved, 0);
  EXPECT_EQ(mixed.currentRun, 4);
  EXPECT_EQ(mixed.bestRun, 0);
  EXPECT_EQ(mixed.lastSolvedDay, DailyRecord::kNoDay);
  // Numbers no play could reach are not taken: the record's sums must never overflow.
  const DailyRecord huge = progress::ParseDailyRecord(
      R"({"daysSolved": 2147483647, "currentRun": -3, "bestRun": 18446744073709551615, "lastSolvedDay": -9223372036854775807})");
  EXPECT_EQ(huge.daysSolved, 0);
  EXPECT_EQ(huge.currentRun, 0);
  EXPECT_EQ(huge.bestRun, 0);
  EXPECT_EQ(huge.lastSolvedDay, DailyRecord::kNoDay);
  EXPECT_EQ(progress::ParseDailyRecord(R"({"daysSolved": 12, "lastSolvedDay": 20811})").lastSolvedDay, 20811);
  EXPECT_EQ(progress::ParseDailyRecord("not json").daysSolved, 0);
  EXPECT_EQ(progress::ParseDailyRecord("[1, 2]").daysSolved, 0);
}

using DailyRecordFileTest = SaveFileTest;

TEST_F(DailyRecordFileTest, AnOldSaveLoadsUnchangedWithANewDailyRecord) {
  const std::string old = nlohmann::json{{"keys", {"player"}}, {"values", {kOldPlayer}}}.dump();
  WriteWholeFile(File(), old);
  Restart();
  EXPECT_EQ(SaveController::player.hints, 7);
  EXPECT_FALSE(SaveController::player.isSoundOn);
  EXPECT_EQ(SaveController::player.stars[1], 1);
  EXPECT_EQ(SaveController::player.clearCount, 3);
  const DailyRecord daily = progress::LoadDailyRecord();
  EXPECT_EQ(daily.daysSolved, 0);
  EXPECT_EQ(daily.lastSolvedDay, DailyRecord::kNoDay);
  // Only a solve of the day's puzzle adds the key; until then the file keeps its one entry.
  SaveController::Save();
  EXPECT_EQ(FileJson()["keys"], nlohmann::json::array({"player"}));
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(DailyRecordFileTest, ASaveWrittenNowLoadsInABuildThatKnowsOnlyThePlayerRecord) {
  Restart();
  SaveController::player.hints = 12;
  DailyRecord daily;
  progress::RecordDailySolve(daily, 20811);
  progress::StoreDailyRecord(daily);
  const auto written = Entries();
  ASSERT_EQ(written.size(), 2u);
  ASSERT_EQ(written.count("daily"), 1u);
  // The player record's text is what an older build reads: nothing of the daily record in it.
  EXPECT_FALSE(nlohmann::json::parse(written.at("player")).contains("daily"));

  // An older build loads the player record and saves it again: the daily entry rides along.
  Restart();
  EXPECT_EQ(SaveController::player.hints, 12);
  SaveController::Save();
  EXPECT_EQ(Entries().at("daily"), written.at("daily"));
  EXPECT_EQ(progress::LoadDailyRecord().lastSolvedDay, 20811);
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(DailyRecordFileTest, ADamagedDailyEntryNeitherStopsTheStoreNorTouchesThePlayer) {
  const std::string file =
      nlohmann::json{{"keys", {"player", "daily"}}, {"values", {kOldPlayer, "{broken"}}}.dump();
  WriteWholeFile(File(), file);
  Restart();
  EXPECT_EQ(progress::LoadDailyRecord().daysSolved, 0);
  EXPECT_EQ(SaveController::player.hints, 7);
  SaveController::player.hints = 8;
  SaveController::Save();
  EXPECT_FALSE(SaveData::savedatabase().disabled());
  EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
