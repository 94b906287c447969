/*
 * Tests how moments become the save file's date text and come back, at the limits as well as in
 * ordinary use. The cases are tables of a time zone, a moment and a text, and the expected moments
 * are built in UTC so that they do not depend on the zone under test. Outside the years 1900 to
 * 2199 a parse gives nothing, and a clock reading gives kNoDate, which formats as the empty text.
 * The zone is a setting of the whole process, so the tests that depend on it hold a TimeZoneScope
 * while they run.
 */
#include "progress/local_date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;
using progress::DateTime;

// Runs a test body in a given time zone and puts the old one back.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    // The value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZoneScope() {
    // An unset TZ and an empty one mean different things to the C library, so a variable that was
    // not there is removed again, not set to "".
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

DateTime Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  // The sum is formed in whole seconds and only then cast to the finer unit of DateTime, so the
  // date given has to lie within what DateTime can hold.
  return time_point_cast<DateTime::duration>(sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) +
                                             seconds(ss));
}

struct MomentCase {
  const char* zone;
  DateTime moment;
  const char* text;
};

class DateTimeTextTest : public ::testing::TestWithParam<MomentCase> {};

// The offset in the text is what makes the way back exact: 01:30:00 in New York on 2025-11-02 is
// 05:30 UTC with -0400 but 06:30 UTC with -0500.
TEST_P(DateTimeTextTest, WritesLocalTimeAndParsesBackTheSameSecond) {
  TimeZoneScope zone(GetParam().zone);
  EXPECT_EQ(progress::FormatDateTime(GetParam().moment), GetParam().text);
  EXPECT_EQ(progress::ParseDateTime(GetParam().text), GetParam().moment);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DateTimeTextTest,
    ::testing::Values(MomentCase{"Asia/Tokyo", Utc(2026, 12, 23, 0, 5, 7), "2026-12-23 09:05:07 +0900"},
                      MomentCase{"UTC", Utc(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59 +0000"},
                      // Both halves of the hour that New York lives twice in autumn.
                      MomentCase{"America/New_York", Utc(2025, 11, 2, 5, 30, 0), "2025-11-02 01:30:00 -0400"},
                      MomentCase{"America/New_York", Utc(2025, 11, 2, 6, 30, 0), "2025-11-02 01:30:00 -0500"},
                      MomentCase{"Asia/Kolkata", Utc(2026, 1, 1, 0, 0, 0), "2026-01-01 05:30:00 +0530"}));

TEST(DateTimeTextTest, FractionsOfASecondAreDropped) {
  TimeZoneScope zone("UTC");
  // Dropped, not rounded: 12:00:00.999 comes back as 12:00:00, not 12:00:01.
  const DateTime moment = Utc(2026, 6, 1, 12, 0, 0) + milliseconds(999);
  EXPECT_EQ(progress::ParseDateTime(progress::FormatDateTime(moment)), Utc(2026, 6, 1, 12, 0, 0));
}

TEST(DateTimeTextTest, TextWithoutOffsetIsLocalTime) {
  TimeZoneScope zone("Asia/Tokyo");
  // With no offset the zone of the process decides: 09:05:07 in Tokyo, nine hours ahead, is
  // 00:05:07 UTC.
  EXPECT_EQ(progress::ParseDateTime("2026-12-23 09:05:07"), Utc(2026, 12, 23, 0, 5, 7));
}

class BadDateTimeTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadDateTimeTextTest, GivesNothing) { EXPECT_EQ(progress::ParseDateTime(GetParam()), std::nullopt); }

// Near misses of the one accepted form: a day that February lacks, hour 24, 60 minutes in an
// offset, a colon in the offset, text after the end, and missing seconds. None is repaired or read
// in part.
INSTANTIATE_TEST_SUITE_P(Texts, BadDateTimeTextTest,
                         ::testing::Values("", "2026/12/23 09:05:07", "12/23/2026 9:05:07 AM",
                                           "2026-02-30 10:00:00 +0000", "2026-12-23 24:00:00 +0000",
                                           "2026-12-23 09:05:07 +0960", "2026-12-23 09:05:07 +09:00",
                                           "2026-12-23 09:05:07 +0900 trailing", "2026-12-23 09:05"));

}  // namespace

namespace {

struct EdgeCase {
  const char* text;
  std::optional<DateTime> moment;
};

class StoredSpanTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(StoredSpanTest, DatesOutsideTheStoredSpanAreUnreadable) {
  // Tokyo matters for the texts without an offset: 1970-01-01 09:00:00 there is the epoch itself.
  TimeZoneScope zone("Asia/Tokyo");
  EXPECT_EQ(progress::ParseDateTime(GetParam().text), GetParam().moment);
}

// The limit applies to the UTC moment, not to the year written. 1900-01-01 00:00:00 +0100 is 23:00
// on the last day of 1899 and is refused, while 2200-01-01 08:59:59 +0900 is still the last second
// of 2199 and is read.
INSTANTIATE_TEST_SUITE_P(
    Edges, StoredSpanTest,
    ::testing::Values(
        // Where the nanosecond clock itself ends, and well past it.
        EdgeCase{"1677-09-21 00:12:44 +0000", std::nullopt}, EdgeCase{"2262-04-11 23:47:16 +0000", std::nullopt},
        EdgeCase{"9999-12-31 23:59:59 +0000", std::nullopt}, EdgeCase{"0000-01-01 00:00:00 +0000", std::nullopt},
        EdgeCase{"9999-12-31 23:59:59", std::nullopt}, EdgeCase{"0000-01-01 00:00:00", std::nullopt},
        EdgeCase{"1677-09-21 09:00:00", std::nullopt}, EdgeCase{"2262-04-12 09:00:00", std::nullopt},
        // The stored span's own ends, the offset counted in.
        EdgeCase{"1900-01-01 00:00:00 +0000", Utc(1900, 1, 1, 0, 0, 0)},
        EdgeCase{"1900-01-01 00:00:00 +0100", std::nullopt},
        EdgeCase{"2199-12-31 23:59:59 +0000", Utc(2199, 12, 31, 23, 59, 59)},
        EdgeCase{"2200-01-01 08:59:59 +0900", Utc(2199, 12, 31, 23, 59, 59)},
        EdgeCase{"2200-01-01 00:00:00 +0000", std::nullopt},
        EdgeCase{"1970-01-01 09:00:00", Utc(1970, 1, 1, 0, 0, 0)}));

struct ClockCase {
  const char* name;
  std::int64_t seconds;  // since 1970-01-01 UTC
  // Counts forward from seconds even before 1970, so -2208988801 with 999'999'999 is one
  // nanosecond short of 1900. A full 1'000'000'000 is refused, not carried into the seconds.
  std::int64_t nanoseconds;
  std::optional<DateTime> moment;  // nothing: no date
};

class ClockEdges : public ::testing::TestWithParam<ClockCase> {};

// A clock outside the stored span is no date: stored as the empty text, never a wrapped one.
TEST_P(ClockEdges, AClockOutsideTheStoredSpanIsNoDate) {
  TimeZoneScope zone("Asia/Tokyo");
  const DateTime moment = progress::MomentOfClock(GetParam().seconds, GetParam().nanoseconds);
  EXPECT_EQ(moment, GetParam().moment.value_or(progress::kNoDate));
  if (GetParam().moment) {
    // The text holds whole seconds, so the last stored moment, 23:59:59.999999999, reads back as
    // 23:59:59.
    EXPECT_EQ(progress::ParseDateTime(progress::FormatDateTime(moment)), floor<seconds>(*GetParam().moment));
  } else {
    EXPECT_EQ(progress::FormatDateTime(moment), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ClockEdges,
    ::testing::Values(ClockCase{"Now", 1798761600, 5, Utc(2027, 1, 1, 0, 0, 0) + nanoseconds(5)},
                      ClockCase{"FirstStoredSecond", -2208988800, 0, Utc(1900, 1, 1, 0, 0, 0)},
                      ClockCase{"LastStoredSecond", 7258118399, 999'999'999, Utc(2199, 12, 31, 23, 59, 59) + nanoseconds(999'999'999)},
                      ClockCase{"JustBefore1900", -2208988801, 999'999'999, std::nullopt},
                      ClockCase{"From2200", 7258118400, 0, std::nullopt},
                      // Where a nanosecond clock wraps: 2262-04-11 23:47:17 and 1677-06-01 12:00:00.
                      ClockCase{"Past2262", 9223372037, 0, std::nullopt},
                      ClockCase{"Before1677", -9233006400, 0, std::nullopt},
                      ClockCase{"YearZero", -62167219200, 0, std::nullopt},
                      ClockCase{"NanosecondsPastASecond", 1798761600, 1'000'000'000, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The ends of a DateTime format as no date, with no step that overflows (the sanitizer build checks).
TEST(DateTimeText, TheEndsOfADateTimeAreNoDate) {
  for (const DateTime moment : {DateTime::min(), DateTime::max(), DateTime::min() + nanoseconds(1), progress::kNoDate,
                                Utc(1899, 12, 31, 23, 59, 59) + nanoseconds(999'999'999), Utc(2200, 1, 1, 0, 0, 0)}) {
    EXPECT_EQ(progress::FormatDateTime(moment), "") << moment.time_since_epoch().count();
  }
  // kNoDate is no point in time to reckon from, so a difference or shift with it gives nothing
  // instead of a huge span.
  EXPECT_EQ(progress::TimeBetween(progress::kNoDate, Utc(2026, 1, 1, 0, 0, 0)), std::nullopt);
  EXPECT_EQ(progress::TimeBetween(Utc(2026, 1, 1, 0, 0, 0), progress::kNoDate), std::nullopt);
  EXPECT_EQ(progress::Shifted(progress::kNoDate, hours(1)), std::nullopt);
}

TEST(TimeArithmetic, DifferencesAndShiftsThatDoNotFitGiveNothing) {
  const DateTime earliest = DateTime::min(), latest = DateTime::max();
  // The span from the lowest to the highest count needs one bit more than the signed count has.
  EXPECT_EQ(progress::TimeBetween(earliest, latest), std::nullopt);
  // The result is the second argument minus the first, 90 seconds here.
  EXPECT_EQ(progress::TimeBetween(Utc(2026, 1, 1, 0, 0, 0), Utc(2026, 1, 1, 0, 1, 30)), seconds(90));
  EXPECT_EQ(progress::Shifted(latest, seconds(1)), std::nullopt);
  EXPECT_EQ(progress::Shifted(Utc(2026, 1, 1, 0, 0, 0), -hours(24)), Utc(2025, 12, 31, 0, 0, 0));
}

}  // namespace
