// Base64 as the save files use it: any text decodes or is refused, and any bytes encoded decode
// back to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "engine/cipher/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)engine::Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
    }
    const std::vector<uint8_t> bytes(data, data + size);
    if (engine::Base64::Decode(engine::Base64::Encode(bytes)) != bytes) std::abort();
    return 0;
}
