#pragma once

#include <chrono>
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

// Return the moment of a text written by FormatDateTime (a text without the
// offset is read as local time); nothing when the text is not of that form.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace progress
