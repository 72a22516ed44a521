/*
 * Tells the time from the system clock or from a simulated tick count, and the local offset from
 * the system or from an override. One static state holds both choices, and they are independent:
 * changing the clock leaves the offset alone, while Reset replaces both. Now is built on UtcNow,
 * so a simulated instant reaches local readings too.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    bool simulated = false;
    int64_t simulatedUtcTicks = 0;
    std::optional<int> offsetOverride;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One count of this duration is 100 ns, the same as a DateTime tick, so the result adds
    // directly to the epoch.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return UnixEpochTicks + ticks.count();
}

int SystemOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    // tm_gmtoff is in seconds; historic zones can have odd seconds, the offset we show has minutes.
    const long minutes = std::lround(static_cast<double>(local.tm_gmtoff) / 60.0);
    return static_cast<int>(std::clamp<long>(minutes, -DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes));
}

int64_t ClampTicks(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

}  // namespace

DateTime Clock::UtcNow() {
    const ClockState& state = State();
    // FromUtcTicks throws outside its range; simulated ticks were already clamped when stored.
    return DateTime::FromUtcTicks(state.simulated ? state.simulatedUtcTicks : ClampTicks(SystemUtcTicks()));
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetUtcNow(DateTime instant) {
    ClockState& state = State();
    state.simulated = true;
    state.simulatedUtcTicks = ClampTicks(instant.UtcTicks());
}

void Clock::Advance(double seconds) {
    ClockState& state = State();
    if (!state.simulated) {
        // Happens before the check for finite seconds, so even a NaN step leaves the clock
        // simulated.
        state.simulatedUtcTicks = ClampTicks(SystemUtcTicks());
        state.simulated = true;
    }
    if (!std::isfinite(seconds)) return;
    // Kept to the tick: a simulated clock should not drift from the frame times that drive it.
    const double ticks = std::round(seconds * static_cast<double>(DateTime::TicksPerSecond));
    // This sum only picks the branch. Around 6.4e17 ticks a double moves in steps of 128, so the
    // exact addition is done in integers below, once the range tests have shown that the cast
    // fits.
    const double target = static_cast<double>(state.simulatedUtcTicks) + ticks;
    if (target <= 0) {
        state.simulatedUtcTicks = 0;
    } else if (target >= static_cast<double>(DateTime::MaxTicks)) {
        state.simulatedUtcTicks = DateTime::MaxTicks;
    } else {
        state.simulatedUtcTicks = ClampTicks(state.simulatedUtcTicks + static_cast<int64_t>(ticks));
    }
}

// The old simulated ticks stay behind but are not reused: SetUtcNow and Advance overwrite them
// when simulation starts again.
void Clock::UseSystemClock() { State().simulated = false; }

bool Clock::IsSimulated() { return State().simulated; }

void Clock::OnFrame(double unscaledSeconds) {
    // Without this test Advance would turn the system clock into a simulated one on the first
    // frame.
    if (State().simulated) Advance(unscaledSeconds);
}

void Clock::SetLocalOffsetMinutes(std::optional<int> minutes) {
    if (minutes && (*minutes > DateTime::MaxOffsetMinutes || *minutes < -DateTime::MaxOffsetMinutes)) {
        throw ArgumentException(fmt::format("A UTC offset of {} minutes lies outside -14:00..+14:00.", *minutes));
    }
    State().offsetOverride = minutes;
}

int Clock::LocalOffsetMinutes() {
    const ClockState& state = State();
    return state.offsetOverride ? *state.offsetOverride : SystemOffsetMinutes();
}

void Clock::Reset() { State() = ClockState{}; }

}  // namespace engine
