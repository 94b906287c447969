// The daily present's wait is a moment: the last present plus the whole wait,
// counted by the clock on every screen, in the background and across runs.
// The player record keeps it as waitDelta, seconds after the record's exit
// time, so a record read on any start gives the same moment.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "progress/local_date_time.h"

namespace progress {

class PresentWait {
 public:
  // Read the current moment from now (nullptr: the system clock).
  static void UseClock(std::function<DateTime()> now);
  static DateTime Now();

  // Take the moment from the record's waitDelta, counted from now (the
  // time away already taken off). The wait may not grow past a whole one,
  // or what it was here, when the clock is set back.
  static void Load();
  // Seconds from now until the next present (0 or less: it can be taken).
  static std::int64_t SecondsLeft();
  // The present was taken now: the next one is a whole wait away.
  static void Start();
  // Write the moment into the record, against its exit time.
  static void Store();

 private:
  // due_ = now + seconds, or nothing when the clock cannot say when that is.
  static void SetDue(DateTime now, std::int64_t seconds);

  static inline std::function<DateTime()> clock_;
  static inline std::optional<DateTime> due_;
  static inline std::int64_t held_ = 0;  // the seconds left when last known
  static inline std::int64_t cap_ = 0;
};

}  // namespace progress
