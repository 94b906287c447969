#include "menus/daily_selection.h"

#include <ctime>

#include "progress/local_date_time.h"

namespace menus {

board::DayNumber Today() {
  if (DailySelection::todayOverride) return *DailySelection::todayOverride;
  // From the clock's seconds, not a DateTime: a clock outside 1677-2262 still names its own date.
  const std::int64_t seconds = progress::ClockSeconds();
  const std::time_t now = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
  return board::DayOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace menus
