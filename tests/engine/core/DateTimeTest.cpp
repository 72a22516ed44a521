/*
 * Checks DateTime and TimeSpan: the round-trip text, calendar fields, offsets, arithmetic and
 * behaviour at the ends of the range. A DateTime carries a wall time (Ticks), the instant behind
 * it (UtcTicks) and whether it is UTC, and the tests keep these apart. Local values take their
 * offset from the static Clock, which the fixture resets after a test. Two policies run through
 * the cases: converting between offsets clamps at the ends of the range, while arithmetic that
 * leaves it throws.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }

    // The same instant shown at another offset, through the clock's local offset.
    static DateTime At(DateTime instant, int offsetMinutes) {
        Clock::SetLocalOffsetMinutes(offsetMinutes);
        DateTime local = instant.ToLocalTime();
        // The returned value carries its own offset, so the override can go. This also discards
        // any offset the calling test had set before.
        Clock::SetLocalOffsetMinutes(std::nullopt);
        return local;
    }
};

// 1,234,567 ticks are .1234567 s, so the seven fraction digits all differ and a lost or swapped
// digit shows up.
const DateTime Sample = DateTime::Utc(2026, 12, 26, 2, 43, 27).AddTicks(1'234'567);

TEST_F(DateTimeTest, WritesRoundTripTextAtEachOffset) {
    // The half-hour and 45-minute zones check that the sign covers hours and minutes together:
    // 02:43 at -210 minutes is 23:13 the day before, written -03:30.
    const std::pair<int, const char*> cases[] = {
        {0, "2026-12-26T02:43:27.1234567+00:00"},     {60, "2026-12-26T03:43:27.1234567+01:00"},
        {-300, "2026-12-25T21:43:27.1234567-05:00"},  {330, "2026-12-26T08:13:27.1234567+05:30"},
        {-210, "2026-12-25T23:13:27.1234567-03:30"},  {345, "2026-12-26T08:28:27.1234567+05:45"},
        {840, "2026-12-26T16:43:27.1234567+14:00"},   {-720, "2026-12-25T14:43:27.1234567-12:00"},
    };
    // UTC ends in Z, while a local value at offset zero ends in +00:00. The text therefore keeps
    // the kind as well as the instant.
    EXPECT_EQ(Sample.ToRoundTripString(), "2026-12-26T02:43:27.1234567Z");
    for (const auto& [offset, text] : cases) {
        SCOPED_TRACE(text);
        const DateTime local = At(Sample, offset);
        EXPECT_FALSE(local.IsUtc());
        EXPECT_EQ(local.OffsetMinutes(), offset);
        EXPECT_EQ(local.ToRoundTripString(), text);

        const DateTime parsed = DateTime::ParseRoundTrip(text);
        EXPECT_FALSE(parsed.IsUtc());
        EXPECT_EQ(parsed.OffsetMinutes(), offset);
        // UtcTicks is the instant and is the same for all the cases; Ticks is the wall time and
        // moves with the offset.
        EXPECT_EQ(parsed.UtcTicks(), Sample.UtcTicks());
        EXPECT_EQ(parsed.Ticks(), local.Ticks());
        EXPECT_EQ(parsed.ToRoundTripString(), text);
    }
    const DateTime utc = DateTime::ParseRoundTrip("2026-12-26T02:43:27.1234567Z");
    EXPECT_TRUE(utc.IsUtc());
    EXPECT_EQ(utc.Ticks(), Sample.Ticks());
}

// Every instant, at every offset, comes back to the tick; the components agree with the C library.
TEST_F(DateTimeTest, RandomValuesRoundTripAndMatchTheCLibraryCalendar) {
    // A fixed seed lets a failing run be repeated.
    std::mt19937_64 generator(2024);
    std::uniform_int_distribution<int64_t> ticks(0, DateTime::MaxTicks);
    std::uniform_int_distribution<int> offsets(-DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes);
    for (int i = 0; i < 20000; ++i) {
        const DateTime utc = DateTime::FromUtcTicks(ticks(generator));
        // Even rounds stay in UTC and odd ones are shown at a random offset, so both endings of
        // the text are covered.
        const DateTime shown = i % 2 == 0 ? utc : At(utc, offsets(generator));
        const std::string text = shown.ToRoundTripString();
        const auto parsed = DateTime::TryParseRoundTrip(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        ASSERT_EQ(parsed->Ticks(), shown.Ticks()) << text;
        ASSERT_EQ(parsed->UtcTicks(), shown.UtcTicks()) << text;
        ASSERT_EQ(parsed->OffsetMinutes(), shown.OffsetMinutes()) << text;
        ASSERT_EQ(parsed->IsUtc(), shown.IsUtc()) << text;

        // Ticks is already wall time, so gmtime_r, which applies no zone, must give the same
        // fields. Dividing before subtracting matters: ticks are never negative here, so the
        // division rounds down, whereas dividing a negative count for a date before 1970 would
        // round up towards zero.
        const time_t seconds = static_cast<time_t>(shown.Ticks() / DateTime::TicksPerSecond) - 62'135'596'800;
        std::tm calendar{};
        ASSERT_NE(gmtime_r(&seconds, &calendar), nullptr);
        // The C library counts years from 1900 and months and days of the year from 0, hence the
        // corrections. The day of the week needs none, as both sides use 0 for Sunday.
        ASSERT_EQ(shown.Year(), calendar.tm_year + 1900) << text;
        ASSERT_EQ(shown.Month(), calendar.tm_mon + 1) << text;
        ASSERT_EQ(shown.Day(), calendar.tm_mday) << text;
        ASSERT_EQ(shown.Hour(), calendar.tm_hour) << text;
        ASSERT_EQ(shown.Minute(), calendar.tm_min) << text;
        ASSERT_EQ(shown.Second(), calendar.tm_sec) << text;
        ASSERT_EQ(shown.DayOfYear(), calendar.tm_yday + 1) << text;
        ASSERT_EQ(shown.DayOfWeek(), calendar.tm_wday) << text;
    }
}

TEST_F(DateTimeTest, MinAndMaxValuesSurviveEveryConversion) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_TRUE(DateTime().IsUtc());
    EXPECT_EQ(DateTime::MinValue().ToRoundTripString(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime::MaxValue().ToRoundTripString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::ParseRoundTrip("9999-12-31T23:59:59.9999999Z").Ticks(), DateTime::MaxTicks);

    // Shown at an offset that would leave the range, the wall time stops at the edge.
    const DateTime maxLocal = At(DateTime::MaxValue(), 60);
    EXPECT_EQ(maxLocal.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(maxLocal.ToRoundTripString(), "9999-12-31T23:59:59.9999999+01:00");
    const DateTime minLocal = At(DateTime::MinValue(), -300);
    EXPECT_EQ(minLocal.Ticks(), 0);
    EXPECT_EQ(minLocal.ToRoundTripString(), "0001-01-01T00:00:00.0000000-05:00");

    // Edge texts with offsets parse exactly; converting them to UTC clamps rather than overflows.
    for (const char* text : {"0001-01-01T00:00:00.0000000+14:00", "0001-01-01T00:00:00.0000000-14:00",
                             "9999-12-31T23:59:59.9999999+14:00", "9999-12-31T23:59:59.9999999-14:00"}) {
        SCOPED_TRACE(text);
        const DateTime parsed = DateTime::ParseRoundTrip(text);
        EXPECT_EQ(parsed.ToRoundTripString(), text);
        // Only two of the four texts leave the range in UTC. Midnight of the first day at -14:00,
        // for example, is 14:00 UTC on that day.
        const DateTime utc = parsed.ToUniversalTime();
        EXPECT_GE(utc.Ticks(), 0);
        EXPECT_LE(utc.Ticks(), DateTime::MaxTicks);
    }
    // This instant is 14 hours before the first tick, so it becomes 0; the next one is 14 hours
    // after the last tick and becomes MaxTicks.
    EXPECT_EQ(DateTime::ParseRoundTrip("0001-01-01T00:00:00.0000000+14:00").ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::ParseRoundTrip("9999-12-31T23:59:59.9999999-14:00").ToUniversalTime().Ticks(),
              DateTime::MaxTicks);

    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), engine::ArgumentException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), engine::ArgumentException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(std::numeric_limits<int64_t>::max()), engine::ArgumentException);
    // This sum fits in an int64_t but is far below zero, so checking for integer overflow alone is
    // not enough.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(std::numeric_limits<int64_t>::min()), engine::ArgumentException);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), engine::ArgumentException);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), engine::ArgumentException);
    // A double this large has no int64_t value and converting it is undefined behaviour, so the
    // range must be checked while it is still a double. The same holds for the NaN below.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), engine::ArgumentException);
    EXPECT_THROW(Sample.AddSeconds(std::numeric_limits<double>::quiet_NaN()), engine::ArgumentException);
    // The lowest int64_t has no positive counterpart, so subtraction cannot be done by negating
    // the span and adding it.
    EXPECT_THROW(Sample - TimeSpan{std::numeric_limits<int64_t>::min()}, engine::ArgumentException);
    EXPECT_THROW(DateTime::FromUtcTicks(-1), engine::ArgumentException);
    EXPECT_THROW(DateTime::FromUtcTicks(DateTime::MaxTicks + 1), engine::ArgumentException);
    // The latest time minus now is a large negative span, not an overflow.
    EXPECT_LT((Sample - DateTime::MaxValue()).TotalDays(), -2'900'000);
}

TEST_F(DateTimeTest, RejectsEveryOtherText) {
    // Several of these have the right length and fail only on their characters: 2026-3-01 makes up
    // for its short month with an eighth fraction digit, and +026 and 12345-7 put a sign where a
    // digit belongs, which a general number parser might take. +14:01 is one minute past the
    // largest offset, and 2100 is no leap year because it divides by 100 but not by 400.
    const char* texts[] = {
        "",
        "2026-03-01T18:05:09.1234567",         // no zone
        "2026-03-01T18:05:09Z",                // no fraction
        "2026-03-01T18:05:09.123456+01:00",    // six digits
        "2026-03-01T18:05:09.12345678Z",       // eight digits
        "2026-03-01 18:05:09.1234567Z",
        "2026-03-01T18:05:09,1234567Z",
        "2026-03-01T18:05:09.1234567z",
        "2026-03-01T18:05:09.1234567+0100",
        "2026-03-01T18:05:09.1234567+01",
        "2026-03-01T18:05:09.1234567+01:60",
        "2026-03-01T18:05:09.1234567+14:01",
        "2026-03-01T18:05:09.1234567+15:00",
        "2026-03-01T18:05:09.1234567 01:00",
        " 2026-03-01T18:05:09.1234567Z",
        "2026-03-01T18:05:09.1234567Z ",
        "2026-13-01T18:05:09.1234567Z",
        "2026-00-01T18:05:09.1234567Z",
        "2026-02-29T18:05:09.1234567Z",        // not a leap year
        "2100-02-29T00:00:00.0000000Z",
        "2026-04-31T18:05:09.1234567Z",
        "2026-03-01T24:00:00.0000000Z",
        "2026-03-01T18:60:00.0000000Z",
        "2026-03-01T18:05:60.0000000Z",
        "0000-12-31T23:59:59.9999999Z",
        "2026-3-01T18:05:09.12345678Z",
        "2026-03-01T18:05:09.12345-7Z",
        "+026-03-01T18:05:09.1234567Z",
        "12/26/2026 02:43:27",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The two entry points must agree on what is invalid: one returns an empty optional, the
        // other throws.
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text).has_value());
        EXPECT_THROW(DateTime::ParseRoundTrip(text), engine::FormatException);
    }
    try {
        DateTime::ParseRoundTrip("yesterday");
        FAIL();
    } catch (const engine::FormatException& e) {
        // The message has to quote the rejected text, so that a log shows what was read.
        EXPECT_NE(std::string(e.what()).find("'yesterday'"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(DateTime::TryParseRoundTrip("2024-02-29T00:00:00.0000000Z").has_value());
    // 2000 divides by 400 and is a leap year. A zero offset with a minus sign is accepted too.
    EXPECT_TRUE(DateTime::TryParseRoundTrip("2000-02-29T00:00:00.0000000-00:00").has_value());
}

TEST_F(DateTimeTest, AddRoundsToTheNearestMillisecond) {
    const DateTime base = DateTime::Utc(2026, 1, 1);
    // The value is rounded to whole milliseconds of 10,000 ticks, halves away from zero. 1.23456 s
    // is 1234.56 ms, which becomes 1235 ms or 12,350,000 ticks; -0.0005 s is half a millisecond
    // and becomes -1 ms.
    const std::pair<double, int64_t> seconds[] = {
        {0.0004, 0},          {0.0005, 10'000},      {-0.0005, -10'000},   {0.1, 1'000'000},
        {1.23456, 12'350'000}, {-1.23456, -12'350'000}, {59.9999, 600'000'000}, {1e-9, 0},
    };
    for (const auto& [value, ticks] : seconds) {
        SCOPED_TRACE(value);
        EXPECT_EQ(base.AddSeconds(value).Ticks() - base.Ticks(), ticks);
    }
    EXPECT_EQ(base.AddMilliseconds(0.4).Ticks(), base.Ticks());
    // Rounding halves to even would give 2 ms here instead of 3.
    EXPECT_EQ(base.AddMilliseconds(2.5).Ticks() - base.Ticks(), 30'000);
    EXPECT_EQ(base.AddMinutes(1.5).Ticks() - base.Ticks(), 90 * DateTime::TicksPerSecond);
    EXPECT_EQ(base.AddHours(-0.25).Ticks() - base.Ticks(), -15 * DateTime::TicksPerMinute);
    EXPECT_EQ(base.AddDays(1).ToRoundTripString(), "2026-01-02T00:00:00.0000000Z");
    // Ticks are added as they are: only the calls that take a double round to milliseconds.
    EXPECT_EQ(base.AddTicks(1).Ticks() - base.Ticks(), 1);
    EXPECT_EQ((base + TimeSpan::FromSeconds(1.5)).Ticks() - base.Ticks(), 15'000'000);
    EXPECT_EQ((base - TimeSpan::FromTicks(7)).Ticks() - base.Ticks(), -7);
}

// Differences and comparisons are of instants, whatever offsets the values are shown at.
TEST_F(DateTimeTest, DifferenceAndOrderAreByInstant) {
    const DateTime start = At(Sample, -300);
    const DateTime end = At(Sample.AddSeconds(90.5), 330);
    // The wall clocks also differ by 10 h 30 min of offset, so subtracting Ticks instead of
    // UtcTicks would give a far larger span.
    EXPECT_DOUBLE_EQ((end - start).TotalSeconds(), 90.5);
    EXPECT_DOUBLE_EQ((start - end).TotalSeconds(), -90.5);
    EXPECT_LT(start, end);
    EXPECT_GT(end, start);
    EXPECT_EQ(At(Sample, 60), At(Sample, -60));
    EXPECT_EQ(At(Sample, 60), Sample);
    EXPECT_LE(Sample, At(Sample, 840));
    EXPECT_NE(Sample, Sample.AddTicks(1));
    EXPECT_EQ(start.ToUniversalTime().ToRoundTripString(), Sample.ToRoundTripString());
}

TEST_F(DateTimeTest, ComponentsAndDefaultTextShowTheWallTime) {
    const DateTime local = At(Sample, 330);  // 2026-12-26T08:13:27.1234567+05:30
    EXPECT_EQ(local.Year(), 2026);
    EXPECT_EQ(local.Month(), 12);
    EXPECT_EQ(local.Day(), 26);
    EXPECT_EQ(local.Hour(), 8);
    EXPECT_EQ(local.Minute(), 13);
    EXPECT_EQ(local.Second(), 27);
    // The fraction .1234567 is cut to whole milliseconds, not rounded.
    EXPECT_EQ(local.Millisecond(), 123);
    // The first eleven months of 2026 have 334 days, and 334 + 26 is 360.
    EXPECT_EQ(local.DayOfYear(), 360);
    EXPECT_EQ(local.DayOfWeek(), 6);  // Saturday
    // The default text has neither fraction nor offset, so it cannot restore the value the way the
    // round-trip text does.
    EXPECT_EQ(local.ToString(), "12/26/2026 08:13:27");
    EXPECT_EQ(local.Ticks() - local.UtcTicks(), 330 * DateTime::TicksPerMinute);
    EXPECT_EQ(DateTime::Utc(2024, 12, 31, 23, 59, 59).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1);  // 0001-01-01 was a Monday
}

TEST_F(DateTimeTest, LocalUsesTheClockOffsetAndChecksItsFields) {
    Clock::SetLocalOffsetMinutes(120);
    const DateTime local = DateTime::Local(2026, 1, 1, 12, 30, 15);
    EXPECT_FALSE(local.IsUtc());
    EXPECT_EQ(local.OffsetMinutes(), 120);
    // 12:30:15 at +02:00 is 10:30:15 UTC.
    EXPECT_EQ(local.UtcTicks(), DateTime::Utc(2026, 1, 1, 10, 30, 15).Ticks());
    EXPECT_EQ(local.ToRoundTripString(), "2026-01-01T12:30:15.0000000+02:00");
    // This holds only while the 120-minute override is in force, since ToLocalTime asks the clock
    // for the offset.
    EXPECT_EQ(local.ToUniversalTime().ToLocalTime().ToRoundTripString(), local.ToRoundTripString());

    // Each row has one field out of range, so a missing check on that field cannot be hidden by
    // another. Second 60 is refused, which rules out leap seconds.
    const int invalid[][6] = {{2026, 2, 29, 0, 0, 0}, {2026, 0, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0},
                              {10000, 1, 1, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, -1, 0},
                              {2026, 1, 1, 0, 0, 60}};
    for (const auto& f : invalid) {
        EXPECT_THROW(DateTime::Local(f[0], f[1], f[2], f[3], f[4], f[5]), engine::ArgumentException);
        EXPECT_THROW(DateTime::Utc(f[0], f[1], f[2], f[3], f[4], f[5]), engine::ArgumentException);
    }
}

TEST(TimeSpan, ConversionsAndComponentsFollowTheRuntime) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks, 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00049).ticks, 0);  // whole milliseconds only
    // -1.5 ms becomes -2 ms, mirroring the positive case: halves go away from zero on both sides.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).ticks, -20'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).ticks, 20'000);
    EXPECT_EQ(TimeSpan::FromDays(0.5).ticks, 12 * TimeSpan::TicksPerHour);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), engine::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e300), engine::ArgumentException);

    // Builds 1 day, 2 hours, 3 minutes, 4 seconds and 5 ticks. The nested product gives 26 hours,
    // then 1,563 minutes, then 93,780 seconds.
    const TimeSpan span = TimeSpan::FromTicks(((1 * 24 + 2) * 60 + 3) * 60 * TimeSpan::TicksPerSecond +
                                              4 * TimeSpan::TicksPerSecond + 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    const TimeSpan negative = TimeSpan{0} - span;
    // Components are cut towards zero and share the span's sign; rounding down would give -2 days
    // here.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Seconds(), -4);

    const TimeSpan ninety = TimeSpan::FromSeconds(90);
    EXPECT_DOUBLE_EQ(ninety.TotalMinutes(), 1.5);
    // The Total values express the whole span in one unit, fractions included: 90 s is 0.025 h.
    // Minutes() and its siblings give only that unit's part.
    EXPECT_DOUBLE_EQ(ninety.TotalHours(), 0.025);
    EXPECT_DOUBLE_EQ(ninety.TotalMilliseconds(), 90'000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(3).TotalDays(), 3);
    EXPECT_LT(TimeSpan::FromSeconds(1), ninety);
    EXPECT_EQ(TimeSpan::FromSeconds(30) + TimeSpan::FromSeconds(60), ninety);
    // A span may use the full int64_t range, so the sum itself overflows here. Signed overflow is
    // undefined, which means it must be detected before adding.
    EXPECT_THROW(TimeSpan{std::numeric_limits<int64_t>::max()} + TimeSpan{1}, engine::ArgumentException);
    EXPECT_THROW(TimeSpan{std::numeric_limits<int64_t>::min()} - TimeSpan{1}, engine::ArgumentException);
}

}  // namespace
