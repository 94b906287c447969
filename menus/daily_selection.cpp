/*
 * Gives the current day number, from the override if set, else from the local calendar date.
 */
#include "menus/daily_selection.h"

#include <ctime>

#include "progress/local_date_time.h"

namespace menus {

board::DayNumber Today() {
  if (DailySelection::todayOverride) return *DailySelection::todayOverride;
  const std::time_t now = std::chrono::system_clock::to_time_t(progress::Now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return board::DayOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace menus
