/*
 * The text methods wrap the byte methods: encryption enciphers first and then encodes as Base64,
 * and decryption undoes the two steps in reverse order. Both directions must be given the same
 * key.
 */
#include "game/frame/DES.h"

#include "engine/cipher/Base64.h"
#include "engine/cipher/Des.h"

namespace {
std::span<const uint8_t> Bytes(std::string_view text) {
    // The span only views the characters, so the text must outlive its use.
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
}  // namespace

std::string DES::EncryptToBase64(std::string_view text, std::string_view key) {
    return engine::Base64::Encode(Encrypt(Bytes(text), Bytes(key)));
}

std::string DES::DecryptFromBase64(std::string_view text, std::string_view key) {
    const std::vector<uint8_t> plain = Decrypt(engine::Base64::Decode(text), Bytes(key));
    // The bytes are copied as they are, with no check that they form valid UTF-8.
    return std::string(plain.begin(), plain.end());
}

std::vector<uint8_t> DES::Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    return engine::Des::EncryptCbcPkcs7(data, key, key);
}

std::vector<uint8_t> DES::Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    return engine::Des::DecryptCbcPkcs7(data, key, key);
}
