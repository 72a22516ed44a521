#include "engine/ui/Utf16Text.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, moving `i` past it; malformed input gives U+FFFD and moves one byte.
char32_t Decode(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) { ++i; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
    else { ++i; return kReplacement; }
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) { ++i; return kReplacement; }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) { ++i; return kReplacement; }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

Utf16Text::Utf16Text(std::string_view utf8) {
    // Malformed bytes are written back as U+FFFD, so every prefix is valid UTF-8.
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = Decode(utf8, i);
        const size_t offset = utf8_.size();
        AppendUtf8(utf8_, cp);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            units_ += static_cast<char16_t>(0xD800 + (v >> 10));
            units_ += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
            byteAt_.push_back(offset);
            byteAt_.push_back(offset);
        } else {
            units_ += static_cast<char16_t>(cp);
            byteAt_.push_back(offset);
        }
    }
    byteAt_.push_back(utf8_.size());
}

std::string Utf16Text::Prefix(size_t units) const {
    if (units >= units_.size()) return utf8_;
    // The unit after the prefix begins its character or is the second half of one; either way
    // its character's start is where the whole characters end.
    return utf8_.substr(0, byteAt_[units]);
}

}  // namespace engine
