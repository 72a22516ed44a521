// Round-trip time texts as the saves keep them: whatever parses writes back as a text that reads
// again as the same instant and writes the same once more ("-00:00" is written "+00:00").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/DateTime.h"
#include "game/frame/TimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = engine::DateTime::TryParseRoundTrip(text)) {
        const std::string written = parsed->ToRoundTripString();
        const auto again = engine::DateTime::TryParseRoundTrip(written);
        if (!again || *again != *parsed || again->ToRoundTripString() != written) std::abort();
        (void)parsed->ToString();
    }
    if (const auto read = TimeText::Read(text)) {
        const auto again = TimeText::Read(TimeText::Write(*read));
        if (!again || *again != *read) std::abort();
    }
    return 0;
}
