/*
 * Does the date arithmetic, span conversions and text forms over 64-bit counts of 100 ns ticks. A
 * DateTime stores the wall time it shows and its offset; the instant is the wall time minus the
 * offset. Helpers translate between day counts and calendar fields, and the factories and the
 * parser validate fields before using them. The Add methods funnel into AddTicks, which guards the
 * range. Current time and local offset come from Clock, which calls back into ToLocalTime here.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int64_t MillisecondsPerSecond = 1000;
constexpr int64_t MillisecondsPerMinute = MillisecondsPerSecond * 60;
constexpr int64_t MillisecondsPerHour = MillisecondsPerMinute * 60;
constexpr int64_t MillisecondsPerDay = MillisecondsPerHour * 24;
// Days from 0001-01-01 to 10000-01-01: the span any DateTime addition must stay within.
constexpr int64_t MaxAddMilliseconds = 3'652'059 * MillisecondsPerDay;
// 0001-01-01 counted from 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t DaysFrom1970To0001 = -719'162;

// Howard Hinnant's civil-date algorithms, on days since 0001-01-01.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March so that the leap day comes last; January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years or 146097 days, after which the calendar repeats. The shift by 399 makes
    // the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. April gives (153 * 1 + 2) / 5 = 31 and May gives 61, the lengths of the
    // months before them.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01 the year becomes 0 and doe is 306, so the result is 306 - 719468 + 719162 =
    // 0.
    return era * 146097 + doe - 719468 - DaysFrom1970To0001;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t days) {
    // Undoes the final shift of DaysFromCivil: day 0 becomes 306, counted from 1 March of year 0.
    const int64_t z = days + DaysFrom1970To0001 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: day 306 gives 1532 / 153 = 10, which is January, and the day
    // becomes 306 - 306 + 1 = 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : Days[m - 1];
}

bool IsValidDateTime(int y, int mo, int d, int h, int mi, int s) {
    // The month range is tested before DaysInMonth, which indexes its table with the month
    // unchecked.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 &&
           h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

// Expects fields that passed IsValidDateTime. The latest such second lies 9'999'999 ticks below
// MaxTicks, leaving room for the parser's fraction.
int64_t WallTicksOf(int y, int mo, int d, int h, int mi, int s) {
    return DaysFromCivil(y, mo, d) * DateTime::TicksPerDay + h * DateTime::TicksPerHour +
           mi * DateTime::TicksPerMinute + s * DateTime::TicksPerSecond;
}

int64_t ClampTicks(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

TimeSpan Interval(double value, int64_t millisecondsPerUnit) {
    // NaN needs its own test, since it would pass both limit comparisons below and reach the
    // integer cast.
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Adding half a unit away from zero and truncating in the cast rounds to nearest: 1.5 ms
    // becomes 2, and -1.5 ms becomes -2.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // The limit is in milliseconds, so the multiplication back to ticks cannot overflow.
    // Infinities fail the test as well.
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
    if (milliseconds > static_cast<double>(Limit) || milliseconds < -static_cast<double>(Limit)) {
        throw ArgumentException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan{static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond};
}

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
    // Does no bounds check; the caller must already know that the text reaches pos + count.
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, MillisecondsPerSecond); }
TimeSpan TimeSpan::FromDays(double days) { return Interval(days, MillisecondsPerDay); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1); }

// Multiplying by the reciprocal, as the runtime the saves came from does, keeps its exact doubles.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
    // The integer division drops the part below a millisecond, so the longest span reports
    // 922'337'203'685'477.
    constexpr double Limit = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
    const double value = static_cast<double>(ticks) * (1.0 / TicksPerMillisecond);
    return value > Limit ? Limit : (value < -Limit ? -Limit : value);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t sum = 0;
    // Signed overflow would be undefined behaviour; the builtin reports it instead.
    if (__builtin_add_overflow(a.ticks, b.ticks, &sum)) {
        throw ArgumentException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan{sum};
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks, b.ticks, &difference)) {
        throw ArgumentException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan{difference};
}

DateTime DateTime::Now() { return Clock::Now(); }
DateTime DateTime::UtcNow() { return Clock::UtcNow(); }

DateTime DateTime::FromUtcTicks(int64_t utcTicks) {
    if (utcTicks < 0 || utcTicks > MaxTicks) {
        throw ArgumentException(fmt::format("Ticks {} lie outside the range of DateTime.", utcTicks));
    }
    return DateTime(utcTicks, 0, true);
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValidDateTime(year, month, day, hour, minute, second)) {
        throw ArgumentException(fmt::format("Invalid date or time {:04}-{:02}-{:02} {:02}:{:02}:{:02}.", year, month,
                                            day, hour, minute, second));
    }
    // The offset is the one in force at the time of the call, whatever the date, and it stays with
    // the value if the clock's offset changes later.
    return DateTime(WallTicksOf(year, month, day, hour, minute, second), Clock::LocalOffsetMinutes(), false);
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValidDateTime(year, month, day, hour, minute, second)) {
        throw ArgumentException(fmt::format("Invalid date or time {:04}-{:02}-{:02} {:02}:{:02}:{:02}.", year, month,
                                            day, hour, minute, second));
    }
    return DateTime(WallTicksOf(year, month, day, hour, minute, second), 0, true);
}

DateTime DateTime::AtOffsetClamped(int64_t utcTicks, int offsetMinutes) {
    // Clamping moves the wall time but keeps the offset, so the instant can shift: MinValue shown
    // at -01:00 stays at wall tick 0, which is 01:00 UTC.
    return DateTime(ClampTicks(utcTicks + int64_t{offsetMinutes} * TicksPerMinute), offsetMinutes, false);
}

DateTime DateTime::ToUniversalTime() const {
    if (utc_) return *this;
    return DateTime(ClampTicks(UtcTicks()), 0, true);
}

// Starts from the instant, so a value already shown at another offset is converted correctly.
DateTime DateTime::ToLocalTime() const { return AtOffsetClamped(UtcTicks(), Clock::LocalOffsetMinutes()); }

int DateTime::Year() const { return CivilFromDays(wallTicks_ / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(wallTicks_ / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(wallTicks_ / TicksPerDay).day; }
int DateTime::DayOfYear() const {
    const int64_t days = wallTicks_ / TicksPerDay;
    // 1 January differs from itself by 0 days, hence the 1 added.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit) const {
    // Rounds as Interval does: AddSeconds(0.0004) gives 0.4 + 0.5 = 0.9 ms, which truncates to no
    // change.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Negated comparisons so that NaN fails too; checked before the conversion, which would be
    // undefined for a double outside the 64-bit range.
    if (!(milliseconds > -static_cast<double>(MaxAddMilliseconds) &&
          milliseconds < static_cast<double>(MaxAddMilliseconds))) {
        throw ArgumentException("Value to add was out of range.");
    }
    // The check above bounds only the step; AddTicks decides whether the resulting date fits.
    return AddTicks(static_cast<int64_t>(milliseconds) * TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, MillisecondsPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, MillisecondsPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, MillisecondsPerHour); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, MillisecondsPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
    // wallTicks_ is within [0, MaxTicks], so these comparisons cannot overflow.
    if (value > MaxTicks - wallTicks_ || value < -wallTicks_) {
        throw ArgumentException("The added or subtracted value results in an un-representable DateTime.");
    }
    // The offset and the UTC flag carry over, so adding to a local value never re-reads the
    // clock's offset.
    return DateTime(wallTicks_ + value, offsetMinutes_, utc_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (span.ticks == std::numeric_limits<int64_t>::min()) {
        throw ArgumentException("The added or subtracted value results in an un-representable DateTime.");
    }
    return AddTicks(-span.ticks);
}

std::string DateTime::ToRoundTripString() const {
    const Civil date = CivilFromDays(wallTicks_ / TicksPerDay);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", date.year, date.month, date.day,
                                   Hour(), Minute(), Second(), wallTicks_ % TicksPerSecond);
    if (utc_) {
        text += 'Z';
    } else {
        // The sign is split off first, because both the quotient and the remainder of a negative
        // offset would be negative. An offset of -90 is written as -01:30.
        const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        text += fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    // 2026-12-26T02:43:27.1234567Z or 2026-12-26T02:43:27.1234567+01:00
    constexpr size_t ZoneAt = 27;
    // Only lengths of 28 and 33 get past these two tests, which keeps the fixed positions read
    // below inside the text.
    const bool isUtc = text.size() == ZoneAt + 1 && text[ZoneAt] == 'Z';
    const bool hasOffset = text.size() == ZoneAt + 6 && (text[ZoneAt] == '+' || text[ZoneAt] == '-');
    if (!isUtc && !hasOffset) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != '.') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second) ||
        !ReadDigits(text, 20, 7, fraction)) {
        return std::nullopt;
    }
    if (!IsValidDateTime(year, month, day, hour, minute, second)) return std::nullopt;
    // Seven fraction digits are exactly ticks, so .1234567 adds 1'234'567 without scaling.
    const int64_t wall = WallTicksOf(year, month, day, hour, minute, second) + fraction;
    if (isUtc) return DateTime(wall, 0, true);

    int offsetHours = 0, offsetMinutes = 0;
    if (text[ZoneAt + 3] != ':' || !ReadDigits(text, ZoneAt + 1, 2, offsetHours) ||
        !ReadDigits(text, ZoneAt + 4, 2, offsetMinutes) || offsetMinutes >= 60) {
        return std::nullopt;
    }
    int offset = offsetHours * 60 + offsetMinutes;
    // Checked before the sign is applied, so one comparison covers both directions: 14:00 is 840
    // minutes and passes, 14:01 does not.
    if (offset > MaxOffsetMinutes) return std::nullopt;
    if (text[ZoneAt] == '-') offset = -offset;
    // The text's wall time is stored as read and the offset beside it. A zero offset still gives a
    // non-UTC value, written back as +00:00.
    return DateTime(wall, offset, false);
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    if (auto value = TryParseRoundTrip(text)) return *value;
    // Long input is cut to 64 characters to keep the message short.
    throw FormatException(fmt::format(
        "String '{}' was not recognized as a valid DateTime (expected yyyy-MM-ddTHH:mm:ss.fffffff followed by Z or "
        "an offset +hh:mm).",
        text.size() > 64 ? std::string(text.substr(0, 64)) + "..." : std::string(text)));
}

// Drops the fraction and the offset, so unlike ToRoundTripString the text does not identify the
// instant.
std::string DateTime::ToString() const {
    const Civil date = CivilFromDays(wallTicks_ / TicksPerDay);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.month, date.day, date.year, Hour(), Minute(),
                       Second());
}

}  // namespace engine
