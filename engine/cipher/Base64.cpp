#include "engine/cipher/Base64.h"

#include <nettle/base64.h>

#include "engine/core/Errors.h"

namespace engine::Base64 {
namespace {

constexpr const char* BadCharacter =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";
constexpr const char* BadLength = "Invalid length for a Base-64 char array or string.";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

// Written out rather than taken from nettle, whose decoder accepts and rejects other texts and
// would change which damaged save files are reported and how.
std::vector<uint8_t> Decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;  // the sextets of the current quartet
    int count = 0;       // how many of them are in
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsSkipped(c)) continue;
        if (c == '=') break;
        const int value = ValueOf(c);
        if (value < 0) throw FormatException(BadCharacter);
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    if (i == text.size()) {
        if (count != 0) throw FormatException(BadLength);
        return bytes;
    }
    // Padding: "xx==" or "xxx=", then nothing but skipped characters.
    int padding = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsSkipped(c)) continue;
        if (c != '=') throw FormatException(BadCharacter);
        ++padding;
    }
    if (padding > 2 || count < 2) throw FormatException(BadCharacter);
    if (count + padding != 4) throw FormatException(BadLength);
    if (count == 2) {
        bytes.push_back(static_cast<uint8_t>(group >> 4));
    } else {
        bytes.push_back(static_cast<uint8_t>(group >> 10));
        bytes.push_back(static_cast<uint8_t>(group >> 2));
    }
    return bytes;
}

}  // namespace engine::Base64
