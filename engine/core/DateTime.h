#pragma once
// Wall-clock values in the form the saved records store them: 100 ns ticks counted from
// 0001-01-01T00:00:00, shown at a UTC offset, written as round-trip ISO 8601 text.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    // Like the runtime the saves came from, these round to the nearest millisecond.
    // NaN or a span past the 64-bit tick range throws ArgumentException.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // Components of the span, truncated towards zero (negative for a negative span).
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }

    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    // Overflow of the tick count throws ArgumentException.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
};

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
    static constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr int MaxOffsetMinutes = 14 * 60;

    DateTime() = default;  // MinValue, UTC

    static DateTime Now();     // local, from Clock
    static DateTime UtcNow();  // from Clock
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks, 0, true); }
    // Throws ArgumentException outside [0, MaxTicks].
    static DateTime FromUtcTicks(int64_t utcTicks);
    // A wall time at the clock's local offset; throws ArgumentException for an invalid date or time.
    static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Ticks of the shown wall time.
    int64_t Ticks() const { return wallTicks_; }
    // The instant. Near MinValue/MaxValue a local value's instant may lie up to its offset outside
    // the representable range (as in the runtime the saves came from, which keeps the wall time);
    // ToUniversalTime clamps it.
    int64_t UtcTicks() const { return wallTicks_ - int64_t{offsetMinutes_} * TicksPerMinute; }
    int OffsetMinutes() const { return offsetMinutes_; }
    bool IsUtc() const { return utc_; }

    // Both clamp to MinValue/MaxValue when the converted wall time would leave the range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;  // at the clock's local offset

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((wallTicks_ / TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((wallTicks_ / TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((wallTicks_ / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((wallTicks_ / TicksPerMillisecond) % 1000); }
    int DayOfYear() const;                                                        // 1..366
    int DayOfWeek() const { return static_cast<int>((wallTicks_ / TicksPerDay + 1) % 7); }  // 0 = Sunday

    // These round to the nearest millisecond, as the runtime the saves came from does. A result
    // outside MinValue..MaxValue (or NaN) throws ArgumentException.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddTicks(int64_t value) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks); }
    DateTime operator-(TimeSpan span) const;
    // The difference of the two instants.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan{a.UtcTicks() - b.UtcTicks()};
    }

    // Ordered by instant, whatever offsets the values are shown at.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }

    // "yyyy-MM-ddTHH:mm:ss.fffffffK": K is "Z" for a UTC value, else "+hh:mm" / "-hh:mm".
    std::string ToRoundTripString() const;
    // Exactly that form and nothing else. "Z" gives a UTC value; an offset gives a local value
    // shown at that offset (the same instant).
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);
    static DateTime ParseRoundTrip(std::string_view text);  // throws FormatException

    // "MM/dd/yyyy HH:mm:ss" of the shown wall time.
    std::string ToString() const;

private:
    DateTime(int64_t wallTicks, int offsetMinutes, bool utc)
        : wallTicks_(wallTicks), offsetMinutes_(offsetMinutes), utc_(utc) {}
    static DateTime AtOffsetClamped(int64_t utcTicks, int offsetMinutes);
    DateTime AddScaled(double value, int64_t millisecondsPerUnit) const;

    int64_t wallTicks_ = 0;  // always within [0, MaxTicks]
    int offsetMinutes_ = 0;  // 0 for a UTC value
    bool utc_ = true;
};

}  // namespace engine
