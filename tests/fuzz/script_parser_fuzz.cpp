// The --script parser: any text is either taken as a script or refused with a message naming the
// line; nothing it accepts carries a number out of its bounds into the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/frontend/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const bool taken = engine::ScriptRunner::BeginText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script",
                                                       &error);
    if (!taken && error.rfind("fuzz.script:", 0) != 0) std::abort();
    engine::ScriptRunner::Reset();
    return 0;
}
