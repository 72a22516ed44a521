/*
 * Checks the Base-64 encoder and decoder against known pairs, by round trips, and with text that
 * must be refused. Encoding has to give a single line from the standard alphabet, while decoding
 * also accepts whitespace anywhere. Refused text throws a FormatException whose message tells a
 * bad character from a bad length, and the tests compare that message word for word.
 */
#include "engine/cipher/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

constexpr const char* BadCharacter =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";
constexpr const char* BadLength = "Invalid length for a Base-64 char array or string.";

TEST(Base64, MatchesTheRfcVectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(engine::Base64::Encode(Ascii(plain)), encoded);
        EXPECT_EQ(engine::Base64::Decode(encoded), Ascii(plain));
    }
}

TEST(Base64, EveryByteValueRoundTripsOnOneLine) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    // These lengths leave a remainder of 2, 0 and 1 when divided by 3, so the text ends with one,
    // no and two padding characters.
    for (size_t length : {254u, 255u, 256u}) {
        const Bytes bytes(all.begin(), all.begin() + length);
        const std::string text = engine::Base64::Encode(bytes);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(engine::Base64::Decode(text), bytes);
    }
}

TEST(Base64, SkipsWhitespaceLikeTheRuntime) {
    EXPECT_EQ(engine::Base64::Decode("  Zm9vYmFy\r\n"), Ascii("foobar"));
    EXPECT_EQ(engine::Base64::Decode("Zm9v\tYmE=\n"), Ascii("fooba"));
    // Whitespace may even stand between the two padding characters.
    EXPECT_EQ(engine::Base64::Decode("Zg= =\n"), Ascii("f"));
    EXPECT_EQ(engine::Base64::Decode(" \r\n"), Bytes{});
}

TEST(Base64, RejectsInvalidTextWithTheRuntimeMessages) {
    // A bad character outranks a bad length: "Zm9v!" has five characters but gets the character
    // message. The length message is for text whose characters are all legal but too few, such as
    // "Zm9".
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9v!", BadCharacter},        {"Zm9-", BadCharacter},       {"Zm9_", BadCharacter},
        {"Zg===", BadCharacter},        {"Z===", BadCharacter},       {"====", BadCharacter},
        {"Zg==Zg==", BadCharacter},     {"Zm9vYg=a", BadCharacter},   {"=Zm9", BadCharacter},
        {"Zm9v\x01", BadCharacter},     {"Zm9v\xC3\xA9", BadCharacter}, {"not base64!", BadCharacter},
        {"Z", BadLength},               {"Zm9", BadLength},           {"Zg=", BadLength},
        {"Zm9vY", BadLength},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            engine::Base64::Decode(text);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no exception";
        } catch (const engine::FormatException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
