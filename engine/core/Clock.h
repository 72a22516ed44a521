#pragma once
// The one wall clock of the program. Everything that asks "what time is it" asks here, so tests
// (and the debug panel) can set and advance time for the whole game at once. Main thread only.
#include <optional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // UtcNow shown at LocalOffsetMinutes()

    // Switches to a simulated clock reading this instant.
    static void SetUtcNow(DateTime instant);
    // Moves the simulated clock; a system clock becomes simulated at its current reading first.
    static void Advance(double seconds);
    static void UseSystemClock();
    static bool IsSimulated();
    // The frame loop calls this once per frame: a simulated clock advances by the frame's
    // unscaled time, the system clock ignores it.
    static void OnFrame(double unscaledSeconds);

    // nullopt = the system's local offset. Throws ArgumentException beyond +-14:00.
    static void SetLocalOffsetMinutes(std::optional<int> minutes);
    static int LocalOffsetMinutes();

    static void Reset();  // system clock, system offset
};

}  // namespace engine
