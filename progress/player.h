#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progress/local_date_time.h"
#include "progress/stage_numbers.h"

namespace progress {

// All of the player's progress. A default-made record is a new player's.
// Members are stored in declaration order; the two moments are kept in
// memory only (their texts are stored).
struct Player {
  static constexpr std::size_t kLevelCount = kLevels;
  static constexpr std::size_t kStarCount = progress::kStarCount;
  // The whole wait between two daily presents, in seconds: a day, two minutes in testers'
  // builds (those without NDEBUG).
#ifdef NDEBUG
  static constexpr std::int32_t kPresentWait = 86400;
#else
  static constexpr std::int32_t kPresentWait = 120;
#endif

  std::vector<bool> levelOpen = std::vector<bool>(kLevelCount, true);
  std::vector<std::int32_t> stars = std::vector<std::int32_t>(kStarCount, -1);  // -1 not cleared, 1 cleared
  bool isReview = false;
  bool isSoundOn = true;
  bool isFirst = true;
  std::int32_t hints = 10;
  std::int32_t waitDelta = 0;  // seconds until the next daily present
  DateTime exitTime = Now();
  std::string exitTimeStr = FormatDateTime(exitTime);
  DateTime startTime = kZeroDate;
  std::string startTimeStr;
  std::int32_t clearCount = 0;
  std::string stageVersion;
  std::string curVersion;

  // The star of stage `stage` of level `level` (both 0-based): -1 not cleared, above 0 cleared.
  std::int32_t& StarAt(int level, int stage) { return stars.at(StarSlot(level, stage)); }
  std::int32_t StarAt(int level, int stage) const { return stars.at(StarSlot(level, stage)); }
};

// Write the stored members of player, in declaration order.
void to_json(nlohmann::ordered_json& json, const Player& player);
void to_json(nlohmann::json& json, const Player& player);

// Set each field whose member is present in json, leaving the others as they
// are; throws SaveFormatError for a member of the wrong type. Lists shorter
// than a new record's are filled up with new-record values, since every
// screen indexes them up to that length.
void from_json(const nlohmann::ordered_json& json, Player& player);
void from_json(const nlohmann::json& json, Player& player);

}  // namespace progress
