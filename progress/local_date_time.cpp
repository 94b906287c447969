/*
 * Converts between clock readings, stored date texts and DateTime, and adds or subtracts moments
 * without overflow. Seconds are checked against the stored span as plain integers before they
 * become a DateTime, whose finer unit could overflow. Failure has a different form on each path:
 * kNoDate from the clock, an empty text from formatting, and nullopt from parsing and arithmetic.
 */
#include "progress/local_date_time.h"

#include <cstdio>
#include <ctime>
#include <time.h>

namespace progress {
namespace {

// Takes exactly the given number of digits, with no sign or space: four digits at the start of
// "2024-03" give 2024 and move `at` to 4. On failure `at` stays put, though value may have
// changed.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
  if (at + digits > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += digits;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// The moment of whole seconds since 1970 UTC, when it lies in the stored span.
std::optional<DateTime> StoredMoment(std::int64_t seconds) {
  // The end is exclusive, and the test must precede the cast, which multiplies the seconds into
  // the finer unit.
  if (seconds < kEarliestStoredSecond || seconds >= kEndOfStoredSeconds) return std::nullopt;
  return DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::seconds(seconds)));
}

}  // namespace

DateTime MomentOfClock(std::int64_t seconds, std::int64_t nanoseconds) {
  const std::optional<DateTime> whole = StoredMoment(seconds);
  if (!whole || nanoseconds < 0 || nanoseconds >= 1'000'000'000) return kNoDate;
  return *whole + std::chrono::duration_cast<DateTime::duration>(std::chrono::nanoseconds(nanoseconds));
}

// The system clock read as plain numbers: system_clock::now() multiplies the
// seconds into nanoseconds, which overflows outside 1677-2262.
DateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return MomentOfClock(now.tv_sec, now.tv_nsec);
}

// Gives the raw clock seconds without the span check Now makes, so a clock set far off still
// yields a number here.
std::int64_t ClockSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

std::string FormatDateTime(DateTime moment) {
  // Whole seconds, rounded down, with no step that could overflow at the ends of a DateTime.
  constexpr DateTime::rep kPerSecond = std::chrono::duration_cast<DateTime::duration>(std::chrono::seconds(1)).count();
  const DateTime::rep count = moment.time_since_epoch().count();
  // Integer division cuts toward zero, so a negative remainder takes one more off: -1.5 s gives
  // -1, then -2.
  const std::int64_t whole = count / kPerSecond - (count % kPerSecond < 0 ? 1 : 0);
  if (whole < kEarliestStoredSecond || whole >= kEndOfStoredSeconds) return "";
  const std::time_t seconds = static_cast<std::time_t>(whole);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return "";
  const long offsetMinutes = local.tm_gmtoff / 60;
  // The sign is printed apart from the digits, so an offset under an hour keeps it: -30 minutes
  // become "-0030", and -210 become "-0330".
  const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02ld%02ld", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
  return text;
}

// Reads "2024-03-05 07:08:09 +0900", or the same without the offset, which is then taken as local
// time. Anything left over after either form makes it fail.
std::optional<DateTime> ParseDateTime(std::string_view text) {
  std::size_t at = 0;
  int year, month, day, hour, minute, second;
  if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
      !Expect(text, at, '-') || !ReadNumber(text, at, 2, day) || !Expect(text, at, ' ') ||
      !ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
      !Expect(text, at, ':') || !ReadNumber(text, at, 2, second)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses days the month does not have, such as 30 February.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  // Whole seconds as plain numbers first: a year like 9999 or 0 must not
  // reach the nanosecond clock, whose range it would overflow.
  const std::int64_t wallClock = static_cast<std::int64_t>(std::chrono::sys_days(date).time_since_epoch().count()) * 86400 +
                                 hour * 3600 + minute * 60 + second;

  if (at == text.size()) {
    // Local time: only years the system's calendar surely handles.
    if (wallClock < kEarliestStoredSecond - 86400 || wallClock >= kEndOfStoredSeconds + 86400) return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value leaves it to mktime to work out whether summer time applies at that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    // The earlier test allowed a day of slack at both ends because the zone was not yet known;
    // this one applies the exact span.
    return StoredMoment(static_cast<std::int64_t>(seconds));
  }

  int offsetHours, offsetMinutes;
  if (!Expect(text, at, ' ') || at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
  const int sign = text[at++] == '-' ? -1 : 1;
  if (!ReadNumber(text, at, 2, offsetHours) || !ReadNumber(text, at, 2, offsetMinutes) || at != text.size() ||
      offsetMinutes > 59) {
    return std::nullopt;
  }
  const std::int64_t offset = sign * (offsetHours * 3600 + offsetMinutes * 60);
  // An offset east of UTC is ahead of it and so is subtracted: 07:00 +0900 is 22:00 UTC on the day
  // before.
  return StoredMoment(wallClock - offset);
}

std::optional<DateTime::duration> TimeBetween(DateTime from, DateTime to) {
  if (from == kNoDate || to == kNoDate) return std::nullopt;
  DateTime::rep difference;
  // Two moments far apart can differ by more than the counter holds; the builtin reports that
  // instead of wrapping.
  if (__builtin_sub_overflow(to.time_since_epoch().count(), from.time_since_epoch().count(), &difference))
    return std::nullopt;
  return DateTime::duration(difference);
}

std::optional<DateTime> Shifted(DateTime moment, DateTime::duration shift) {
  // kNoDate stands for no moment, so it is refused before the sum could turn it into an
  // ordinary-looking date.
  if (moment == kNoDate) return std::nullopt;
  DateTime::rep sum;
  if (__builtin_add_overflow(moment.time_since_epoch().count(), shift.count(), &sum)) return std::nullopt;
  return DateTime(DateTime::duration(sum));
}

}  // namespace progress
