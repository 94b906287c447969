// The puzzle-of-the-day record as the save file holds it: any text reads as a record (never
// throws), writes back as a text that reads as the same record, and every day and solve the
// game can ask about works on it without overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "progress/daily_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetQuiet(true);
  const std::string text(reinterpret_cast<const char*>(data), size);
  progress::DailyRecord record = progress::ParseDailyRecord(text);
  const progress::DailyRecord again = progress::ParseDailyRecord(progress::DailyRecordText(record));
  if (again.daysSolved != record.daysSolved || again.currentRun != record.currentRun ||
      again.bestRun != record.bestRun || again.lastSolvedDay != record.lastSolvedDay)
    std::abort();
  for (const std::int64_t day : {INT64_MIN, INT64_MIN + 1, std::int64_t{-1}, std::int64_t{0}, std::int64_t{20811},
                                 INT64_MAX - 1, INT64_MAX}) {
    (void)progress::RunOn(record, day);
    (void)progress::SolvedOn(record, day);
    progress::DailyRecord copy = record;
    (void)progress::RecordDailySolve(copy, day);
    (void)progress::RunOn(copy, day);
  }
  return 0;
}
