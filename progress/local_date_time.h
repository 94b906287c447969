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

// Return the current moment.
DateTime Now();

// Return the local date and time of moment to the second, with the local UTC
// offset so that parsing gives back the same moment: "2026-12-23 09:05:07 +0900".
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

// Return to - from, or nothing when the difference does not fit a DateTime
// duration (a clock set far off).
std::optional<DateTime::duration> TimeBetween(DateTime from, DateTime to);

// Return moment + shift, or nothing when the result does not fit a DateTime.
std::optional<DateTime> Shifted(DateTime moment, DateTime::duration shift);

}  // namespace progress
