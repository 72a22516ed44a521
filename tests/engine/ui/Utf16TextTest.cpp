#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Utf16Text.h"

namespace {

using engine::Utf16Text;

TEST(Utf16Text, CountsUnitsAsUtf16Does) {
    const struct { const char* utf8; size_t units; } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9t\xC3\xA9", 3},                // été: two-byte characters are one unit each
        {"\xE2\x82\xAC", 1},                     // € from three bytes
        {"a\xF0\x9F\x98\x80" "b", 4},            // 😀 outside the BMP is a surrogate pair
        {"\xF0\x90\x8D\x88\xF0\x9F\x98\x80", 4}, // two pairs in a row
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Text(c.utf8).Length(), c.units) << c.utf8;
}

TEST(Utf16Text, APrefixNeverEndsInsideACharacter) {
    const Utf16Text text("a\xF0\x9F\x98\x80" "b\xC3\xA9");  // a 😀 b é: units a, hi, lo, b, é
    ASSERT_EQ(text.Length(), 5u);
    EXPECT_EQ(text.UnitAt(1), 0xD83D);
    EXPECT_EQ(text.UnitAt(2), 0xDE00);
    const char* expected[] = {"", "a", "a", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80" "b",
                              "a\xF0\x9F\x98\x80" "b\xC3\xA9"};
    for (size_t n = 0; n <= 5; ++n) EXPECT_EQ(text.Prefix(n), expected[n]) << n;
    EXPECT_EQ(text.Prefix(99), expected[5]);
}

TEST(Utf16Text, MalformedBytesBecomeOneReplacementCharacterEach) {
    const struct { std::string utf8; std::string shown; size_t units; } cases[] = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b", 3},              // a byte no character starts with
        {"\xF0\x9F\x98", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3},  // a pair cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},         // an overlong slash
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3},  // an encoded surrogate
    };
    for (const auto& c : cases) {
        const Utf16Text text(c.utf8);
        EXPECT_EQ(text.Length(), c.units);
        EXPECT_EQ(text.Prefix(text.Length()), c.shown);
    }
}

}  // namespace
