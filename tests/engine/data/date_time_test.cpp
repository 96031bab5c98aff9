/*
 * Checks the limits, time zones, parsing and writing of DateTime and TimeSpan. Most expectations
 * go through text, since a DateTime compares by its moment alone and equality would not show a
 * wrong zone.
 */
#include "engine/data/date_time.h"

#include <gtest/gtest.h>

#include "engine/data/culture.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"

namespace Engine {
namespace {

TEST(DateTime, SpansTheCalendarAndStopsAtItsEnds) {
    // Going past either end stops at that end instead of throwing, while a day that does not exist
    // throws.
    EXPECT_EQ(DateTime::Min().AddDays(-1).ToString(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime(1900, 1, 1).ToUnixSeconds(), -2'208'988'800);
    // A moment just before 1970 must not be rounded up to zero.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, IsReadByItsZoneButComparedByItsMoment) {
    const DateTime utc(2026, 12, 31, 22, 30);
    // The zone is given in minutes: 180 is +03:00, so 22:30 on Thursday 31 December is read as
    // 01:30 on Friday 1 January 2027.
    const DateTime local = utc.InZone(180);
    EXPECT_EQ(local, utc);
    EXPECT_EQ(local.Weekday(), DayOfWeek::Friday);
    EXPECT_EQ(local.Date().ToString(), "2027-01-01T00:00:00+03:00");
    EXPECT_EQ(Format("{0:dd MMMM yyyy HH:mm:ss}, {1:G}", local, utc), "01 January 2027 01:30:00, 12/31/2026 22:30:00");
    EXPECT_EQ(utc.ToString("d MMMM", Culture("ru")), "31 декабря");
    EXPECT_EQ(FromJson<DateTime>(ToJson(local.AddSeconds(0.25))).ToString(), "2027-01-01T01:30:00.25+03:00");
}

TEST(DateTime, ParsesOnlyRealDates) {
    // A zone of -01:30 is behind UTC, so 18:30 there is 20:00 UTC.
    EXPECT_EQ(DateTime::TryParse("12/24/2026 18:30:00 -01:30"), DateTime(2026, 12, 24, 20));
    EXPECT_EQ(DateTime::TryParseExact("05-03-2026 07:09", "dd-MM-yyyy HH:mm"), DateTime(2026, 3, 5, 7, 9));
    // Two-digit fields need both digits, trailing text is refused, and so are April 31 and the
    // year 0.
    for (const char* text : {"", "-", "5-03-2026", "31-04-2026", "05-03-2026 ", "05-03-0000"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, "dd-MM-yyyy")) << text;
    }
    EXPECT_FALSE(DateTime::TryParse("2026-01-01T24:00:00"));
}

TEST(TimeSpan, ReadsWhatItWrites) {
    for (const char* text : {"00:00:00", "3.04:05:06", "-00:00:01.5000000"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; mm shows the minutes within the hour, 02
    // and not 62.
    EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan::FromSeconds(3725)), "02:05");
    EXPECT_EQ(TimeSpan::Max() + TimeSpan::FromDays(1e300), TimeSpan::Max());
}

}  // namespace
}  // namespace Engine
