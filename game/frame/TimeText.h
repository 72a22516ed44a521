#pragma once
// Time values as the saved records keep them: round-trip ISO 8601 texts with seven fractional
// digits and an offset ("2026-03-01T18:05:09.1234567+01:00", "Z" for universal time). An empty
// text means none.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace TimeText {

// The earliest representable time as the saves write it, without a zone.
inline constexpr const char* MinValueText = "0001-01-01T00:00:00.0000000";

inline std::string Write(const engine::DateTime& time) { return time.ToRoundTripString(); }

// Also reads a text without a zone (older writers used it for the earliest time) as universal time.
// Nothing for an empty text or one that does not parse.
inline std::optional<engine::DateTime> Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (auto parsed = engine::DateTime::TryParseRoundTrip(text)) return parsed;
    if (text.size() == 27) return engine::DateTime::TryParseRoundTrip(std::string(text) + "Z");
    return std::nullopt;
}

}  // namespace TimeText
