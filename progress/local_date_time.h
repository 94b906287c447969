#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progress {

using DateTime = std::chrono::system_clock::time_point;

// The "not set" moment of a record that has not started a stage yet.
inline constexpr DateTime kZeroDate{};

// The moment of a clock outside the stored span below: no date. It formats as
// the empty text (which parses as nothing), and no time is measured to or
// from it.
inline constexpr DateTime kNoDate = DateTime::min();

// Return the current moment, or kNoDate when the clock is outside the stored
// span (a DateTime read straight from a clock outside 1677-2262 would wrap).
DateTime Now();

// Return the moment of a clock reading (whole seconds since 1970-01-01 UTC
// and nanoseconds past them), or kNoDate outside the stored span.
DateTime MomentOfClock(std::int64_t seconds, std::int64_t nanoseconds);

// Return the clock's whole seconds since 1970-01-01 UTC, whatever its year.
std::int64_t ClockSeconds();

// Return the local date and time of moment to the second, with the local UTC
// offset so that parsing gives back the same moment: "2026-12-23 09:05:07 +0900";
// the empty text (no date) for a moment outside the stored span.
std::string FormatDateTime(DateTime moment);

// The moments a stored date may name: from 1900-01-01 00:00:00 UTC up to,
// not including, 2200-01-01 00:00:00 UTC. A DateTime holds nanoseconds and
// ends in 1677 and 2262; this narrower span keeps every difference of two
// such moments, and a stage clock moved by one, within it.
inline constexpr std::int64_t kEarliestStoredSecond = -2208988800;  // 1900-01-01
inline constexpr std::int64_t kEndOfStoredSeconds = 7258118400;     // 2200-01-01

// Return the moment of a text written by FormatDateTime (a text without the
// offset is read as local time); nothing when the text is not of that form
// or names a moment outside the stored span above.
std::optional<DateTime> ParseDateTime(std::string_view text);

// Return to - from, or nothing when either is kNoDate or the difference does
// not fit a DateTime duration (a clock set far off).
std::optional<DateTime::duration> TimeBetween(DateTime from, DateTime to);

// Return moment + shift, or nothing when moment is kNoDate or the result does
// not fit a DateTime.
std::optional<DateTime> Shifted(DateTime moment, DateTime::duration shift);

}  // namespace progress
