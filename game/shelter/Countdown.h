#pragma once
// The countdown of room jobs, builds and upgrades: "mm:ss" under an hour, "hh:mm:ss" from an hour,
// every part floored. Time already up reads 00:00.
#include <cmath>
#include <string>

#include <fmt/format.h>

inline std::string CountdownText(float seconds) {
    const float t = seconds > 0 ? seconds : 0;
    const int h = static_cast<int>(std::floor(t / 3600));
    const int m = static_cast<int>(std::floor(std::fmod(t / 60, 60.0f)));
    const int s = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    if (h <= 0) return fmt::format("{0:02}:{1:02}", m, s);
    return fmt::format("{0:02}:{1:02}:{2:02}", h, m, s);
}
