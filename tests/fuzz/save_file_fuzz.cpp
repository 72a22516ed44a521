// The bytes of a save file, as a damaged or hostile file could hold them: decoding either gives a
// record or throws, and a record written back decodes to the same record. Each input is tried as
// the file's text and, so that the record reader is reached past the cipher, as the plain JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/json/Json.h"
#include "game/frame/DES.h"
#include "game/frame/UserPreferences.h"

namespace {

void RoundTrip(const PlayerData& record) {
    const std::string text = UserPreferences::Encode(record);
    const auto again = UserPreferences::Decode(text);
    if (!again || engine::ToJson(*again) != engine::ToJson(record)) std::abort();
}

void TryFileText(const std::string& text) {
    try {
        if (const auto record = UserPreferences::Decode(text)) RoundTrip(*record);
    } catch (const std::exception&) {
        // Refused with a reason, as the loader reports it.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TryFileText(bytes);
    TryFileText(DES::EncryptToBase64(bytes, UserPreferences::DESKey()));
    return 0;
}
