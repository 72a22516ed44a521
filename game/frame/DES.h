#pragma once
// The save files' cipher: DES in CBC mode with PKCS #7 padding, the key's 8 ASCII bytes serving as
// both key and initialisation vector, around standard Base64 text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DES {
public:
    // UTF-8 bytes of the text, enciphered with the key, as Base64. Throws ArgumentException when
    // the key is not 8 bytes.
    static std::string EncryptToBase64(std::string_view text, std::string_view key);
    // Base64-decodes, deciphers and gives the bytes back as UTF-8 text. Throws FormatException
    // (not Base64) or CryptographicException (wrong length or padding).
    static std::string DecryptFromBase64(std::string_view text, std::string_view key);

    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
};
