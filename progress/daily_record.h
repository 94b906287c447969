#pragma once

#include <cstdint>
#include <string>

namespace progress {

// The puzzles of the day the player has solved, kept in the save file under "daily" beside the
// player record (which stays as it was; a build that does not know this key keeps it untouched).
struct DailyRecord {
  static constexpr std::int64_t kNoDay = INT64_MIN;

  std::int32_t daysSolved = 0;  // distinct days whose puzzle was solved
  std::int32_t currentRun = 0;  // days in a row, up to lastSolvedDay
  std::int32_t bestRun = 0;
  std::int64_t lastSolvedDay = kNoDay;  // days since 1970-01-01 in local time
};

// The key of the record in the save file.
inline constexpr const char* kDailyRecordKey = "daily";

// Return the stored record, or a new one when there is none. A member that cannot be read keeps
// its new value (logged): a damaged record never stops the game.
DailyRecord LoadDailyRecord();
// Store the record and write the save file with the player record.
void StoreDailyRecord(const DailyRecord& record);

// Return the record as its stored JSON text, and read one back (members of the wrong type are skipped).
std::string DailyRecordText(const DailyRecord& record);
DailyRecord ParseDailyRecord(const std::string& text);

// Count the puzzle of `day` (today) as solved; return false when that day was counted already.
// A last solved day after `day` is unreadable (a clock that was ahead wrote it): today's solve
// counts and starts a new run, so a wrong clock never freezes the count.
bool RecordDailySolve(DailyRecord& record, std::int64_t day);
// Return true when the puzzle of `day` is solved.
bool SolvedOn(const DailyRecord& record, std::int64_t day);
// Return the run of days as it stands on `today`: 0 once a whole day was missed, or when the
// last solved day is after today.
std::int32_t RunOn(const DailyRecord& record, std::int64_t today);

}  // namespace progress
