#include "progress/daily_record.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace progress {
namespace {

template <class Number>
void ReadMember(const nlohmann::json& json, const char* name, Number& field) {
  const auto found = json.find(name);
  if (found == json.end()) return;
  if (!found->is_number_integer()) {
    engine::Log::Warn(std::string("the daily record's \"") + name + "\" is not a whole number; it starts again");
    return;
  }
  field = found->get<Number>();
}

}  // namespace

std::string DailyRecordText(const DailyRecord& record) {
  nlohmann::ordered_json json{{"daysSolved", record.daysSolved},
                              {"currentRun", record.currentRun},
                              {"bestRun", record.bestRun}};
  if (record.lastSolvedDay != DailyRecord::kNoDay) json["lastSolvedDay"] = record.lastSolvedDay;
  return json.dump();
}

DailyRecord ParseDailyRecord(const std::string& text) {
  DailyRecord record;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Warn("the daily record in the save file cannot be read; it starts again");
    return record;
  }
  ReadMember(json, "daysSolved", record.daysSolved);
  ReadMember(json, "currentRun", record.currentRun);
  ReadMember(json, "bestRun", record.bestRun);
  ReadMember(json, "lastSolvedDay", record.lastSolvedDay);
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
  const bool none = record.lastSolvedDay == DailyRecord::kNoDay;
  if (!none && day <= record.lastSolvedDay) return false;
  record.currentRun = !none && day == record.lastSolvedDay + 1 ? record.currentRun + 1 : 1;
  record.daysSolved += 1;
  record.bestRun = std::max(record.bestRun, record.currentRun);
  record.lastSolvedDay = day;
  return true;
}

bool SolvedOn(const DailyRecord& record, std::int64_t day) {
  return record.lastSolvedDay != DailyRecord::kNoDay && record.lastSolvedDay == day;
}

std::int32_t RunOn(const DailyRecord& record, std::int64_t today) {
  if (record.lastSolvedDay == DailyRecord::kNoDay) return 0;
  // Yesterday's solve keeps the run alive through today.
  return today - record.lastSolvedDay <= 1 ? record.currentRun : 0;
}

}  // namespace progress
