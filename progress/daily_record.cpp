#include "progress/daily_record.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/json_reading.h"
#include "engine/log.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace progress {
namespace {

// Counts stay far from the integer limits, days within some 27,000 years of 1970, so no
// sum or difference the record makes can overflow, whatever the file says.
constexpr std::int64_t kMaxCount = 10'000'000;
constexpr std::int64_t kMaxDay = 10'000'000;

template <class Number>
void ReadMember(const nlohmann::json& json, const char* name, std::int64_t low, std::int64_t high, Number& field) {
  // A missing member leaves the field as it was, without a warning.
  const auto found = json.find(name);
  if (found == json.end()) return;
  const bool whole = found->is_number_integer();
  // An unsigned JSON number can exceed INT64_MAX. Capped there it fails the check against high,
  // where a plain cast could turn it negative. A number written as 3.0 does not count as whole.
  const std::int64_t value = !whole                      ? 0
                             : found->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                                 found->get<std::uint64_t>(), INT64_MAX))
                                                           : found->get<std::int64_t>();
  if (!whole || value < low || value > high) {
    engine::Log::Warn(std::string("the daily record's \"") + name + "\" is not a sensible whole number; it starts again");
    return;
  }
  field = static_cast<Number>(value);
}

}  // namespace

std::string DailyRecordText(const DailyRecord& record) {
  nlohmann::ordered_json json{{"daysSolved", record.daysSolved},
                              {"currentRun", record.currentRun},
                              {"bestRun", record.bestRun}};
  // kNoDay lies below -kMaxDay, so a stored one would be refused with a warning; an absent member
  // reads back as the same state.
  if (record.lastSolvedDay != DailyRecord::kNoDay) json["lastSolvedDay"] = record.lastSolvedDay;
  return json.dump();
}

DailyRecord ParseDailyRecord(const std::string& text) {
  DailyRecord record;
  const nlohmann::json json = engine::ParseBoundedJson(text, SaveDataBase::kMaxRecordMembers);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Warn("the daily record in the save file cannot be read; it starts again");
    return record;
  }
  ReadMember(json, "daysSolved", 0, kMaxCount, record.daysSolved);
  ReadMember(json, "currentRun", 0, kMaxCount, record.currentRun);
  ReadMember(json, "bestRun", 0, kMaxCount, record.bestRun);
  ReadMember(json, "lastSolvedDay", -kMaxDay, kMaxDay, record.lastSolvedDay);
  return record;
}

DailyRecord LoadDailyRecord() {
  if (!SaveData::ContainsKey(kDailyRecordKey)) return {};
  return ParseDailyRecord(SaveData::GetString(kDailyRecordKey, ""));
}

void StoreDailyRecord(const DailyRecord& record) {
  SaveData::SetString(kDailyRecordKey, DailyRecordText(record));
  SaveController::Save();
}

bool RecordDailySolve(DailyRecord& record, std::int64_t day) {
  if (record.lastSolvedDay == day) return false;
  // A last day after this one was written by a clock that was ahead: that day is unreadable,
  // and this day's solve counts as the start of a new run.
  const bool none = record.lastSolvedDay == DailyRecord::kNoDay || record.lastSolvedDay > day;
  const bool nextDay = !none && day - 1 == record.lastSolvedDay;
  record.currentRun = nextDay && record.currentRun < INT32_MAX ? record.currentRun + 1 : 1;
  if (record.daysSolved < INT32_MAX) record.daysSolved += 1;
  record.bestRun = std::max(record.bestRun, record.currentRun);
  record.lastSolvedDay = day;
  return true;
}

bool SolvedOn(const DailyRecord& record, std::int64_t day) {
  return record.lastSolvedDay != DailyRecord::kNoDay && record.lastSolvedDay == day;
}

std::int32_t RunOn(const DailyRecord& record, std::int64_t today) {
  if (record.lastSolvedDay == DailyRecord::kNoDay) return 0;
  // Yesterday's solve keeps the run alive through today (compared so that nothing can overflow);
  // a last day after today is unreadable (the clock was ahead) and holds no run.
  const std::int64_t last = record.lastSolvedDay;
  return today == last || (today > last && today - 1 == last) ? record.currentRun : 0;
}

}  // namespace progress
