// The save files' whole chain: UTF-8 JSON text -> DES-CBC (key = IV = 8 ASCII characters) -> Base64.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cipher/Base64.h"
#include "engine/cipher/Des.h"
#include "engine/core/Errors.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string Encipher(std::string_view text, std::string_view key) {
    const auto keyBytes = Bytes(key);
    return engine::Base64::Encode(engine::Des::EncryptCbcPkcs7(Bytes(text), keyBytes, keyBytes));
}

std::string Decipher(std::string_view text, std::string_view key) {
    const auto keyBytes = Bytes(key);
    const auto plain = engine::Des::DecryptCbcPkcs7(engine::Base64::Decode(text), keyBytes, keyBytes);
    return std::string(plain.begin(), plain.end());
}

TEST(SaveCipher, JsonTextRoundTripsAndIsStable) {
    const std::string json =
        "{\"rodoActepted\":true,\"money\":500,\"saveDate\":\"12/26/2026 02:43:27\",\"name\":\"Zo\xC3\xAB \xE2\x98\x82\"}";
    const std::string key = "Ab3$Xy9!";
    const std::string text = Encipher(json, key);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(Decipher(text, key), json);
    // Fixed key and IV: the same record always gives the same file text.
    EXPECT_EQ(Encipher(json, key), text);
    // Another key does not give the text back.
    bool readable = true;
    try {
        readable = Decipher(text, "Ab3$Xy9?") == json;
    } catch (const engine::CryptographicException&) {
        readable = false;
    }
    EXPECT_FALSE(readable);
}

}  // namespace
