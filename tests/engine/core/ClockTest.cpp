/*
 * Checks the process-wide clock in its two modes: following the system, and simulated, where time
 * moves only through Advance and OnFrame. SetUtcNow or Advance switches to the simulated mode;
 * UseSystemClock and Reset switch back. The local offset is a separate setting that changes how an
 * instant is shown, not which instant it is. Since this state is static, the fixture resets it
 * after a test.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "engine/core/Errors.h"

namespace {

using engine::Clock;
using engine::DateTime;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }
};

int64_t SystemTicks() {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Ticks are 100 ns counted from 0001-01-01; the constant is the tick count at 1970-01-01, and
    // a microsecond is 10 ticks.
    return 621'355'968'000'000'000 + sinceEpoch.count() * 10;
}

TEST_F(ClockTest, SystemClockFollowsTheSystemAndIgnoresFrames) {
    EXPECT_FALSE(Clock::IsSimulated());
    const int64_t before = SystemTicks();
    const DateTime now = Clock::UtcNow();
    EXPECT_TRUE(now.IsUtc());
    // Ten ticks, one microsecond, allow for the rounding of the two readings.
    EXPECT_GE(now.Ticks(), before - 10);
    EXPECT_LE(now.Ticks(), SystemTicks() + 10);
    // Were the frame time added here, the clock would run an hour ahead and break the upper bound
    // below.
    Clock::OnFrame(3600);
    EXPECT_FALSE(Clock::IsSimulated());
    EXPECT_LE(Clock::UtcNow().Ticks(), SystemTicks() + 10);
}

TEST_F(ClockTest, SimulatedClockMovesOnlyWhenTold) {
    const DateTime start = DateTime::Utc(2026, 3, 1, 18, 5, 9);
    Clock::SetUtcNow(start);
    EXPECT_TRUE(Clock::IsSimulated());
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow().Ticks(), start.Ticks());

    Clock::Advance(1.5);
    EXPECT_EQ(Clock::UtcNow().Ticks() - start.Ticks(), 15'000'000);
    // Ten frames of 0.1 s add 10,000,000 ticks to the 15,000,000 already there. One more tick and
    // then minus 2.5 s leave exactly 1.
    for (int frame = 0; frame < 10; ++frame) Clock::OnFrame(0.1);
    EXPECT_EQ(Clock::UtcNow().Ticks() - start.Ticks(), 25'000'000);
    Clock::Advance(1e-7);  // the simulated clock keeps ticks, not whole milliseconds
    EXPECT_EQ(Clock::UtcNow().Ticks() - start.Ticks(), 25'000'001);
    Clock::Advance(-2.5);
    EXPECT_EQ(Clock::UtcNow().Ticks() - start.Ticks(), 1);

    // Set to a local value: the clock keeps the instant.
    Clock::SetLocalOffsetMinutes(-300);
    // 13:05:09 at -05:00 is 18:05:09 UTC, the same instant as start.
    Clock::SetUtcNow(DateTime::ParseRoundTrip("2026-03-01T13:05:09.0000000-05:00"));
    EXPECT_EQ(Clock::UtcNow().Ticks(), start.Ticks());

    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsSimulated());
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
}

TEST_F(ClockTest, AdvancingTheSystemClockStartsFromItsReading) {
    const int64_t before = SystemTicks();
    Clock::Advance(60);
    // Advance takes its reading between before and after, so the result must lie between those two
    // plus 60 s, or 600,000,000 ticks.
    const int64_t after = SystemTicks();
    EXPECT_TRUE(Clock::IsSimulated());
    EXPECT_GE(Clock::UtcNow().Ticks(), before - 10 + 600'000'000);
    EXPECT_LE(Clock::UtcNow().Ticks(), after + 10 + 600'000'000);
}

TEST_F(ClockTest, SimulatedClockStopsAtTheEndsOfTime) {
    Clock::SetUtcNow(DateTime::MaxValue().AddDays(-1));
    // 1e12 seconds are 1e19 ticks, more than an int64_t holds, so the limit has to be applied
    // before the conversion to an integer.
    Clock::Advance(1e12);
    EXPECT_EQ(Clock::UtcNow().Ticks(), DateTime::MaxTicks);
    Clock::Advance(-1e30);
    EXPECT_EQ(Clock::UtcNow().Ticks(), 0);
    // NaN fails ordered comparisons, so a plain range check would let it through.
    Clock::OnFrame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Clock::UtcNow().Ticks(), 0);
}

TEST_F(ClockTest, NowIsShownAtTheLocalOffset) {
    const time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(Clock::LocalOffsetMinutes(), static_cast<int>(local.tm_gmtoff / 60));

    Clock::SetUtcNow(DateTime::Utc(2026, 12, 26, 2, 43, 27));
    Clock::SetLocalOffsetMinutes(330);
    const DateTime shown = Clock::Now();
    EXPECT_FALSE(shown.IsUtc());
    EXPECT_EQ(shown.OffsetMinutes(), 330);
    EXPECT_EQ(shown.ToRoundTripString(), "2026-12-26T08:13:27.0000000+05:30");
    EXPECT_EQ(DateTime::Now().ToRoundTripString(), shown.ToRoundTripString());
    EXPECT_EQ(DateTime::UtcNow().ToRoundTripString(), "2026-12-26T02:43:27.0000000Z");

    // The limit is 840 minutes, or 14 hours, either way.
    EXPECT_THROW(Clock::SetLocalOffsetMinutes(841), engine::ArgumentException);
    EXPECT_THROW(Clock::SetLocalOffsetMinutes(-841), engine::ArgumentException);
    // An empty optional drops the override and returns to the system's own offset.
    Clock::SetLocalOffsetMinutes(std::nullopt);
    EXPECT_EQ(Clock::LocalOffsetMinutes(), static_cast<int>(local.tm_gmtoff / 60));

    Clock::SetLocalOffsetMinutes(60);
    Clock::Reset();
    EXPECT_FALSE(Clock::IsSimulated());
    EXPECT_EQ(Clock::LocalOffsetMinutes(), static_cast<int>(local.tm_gmtoff / 60));
}

}  // namespace
