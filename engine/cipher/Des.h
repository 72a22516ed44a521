#pragma once
// Single DES in CBC mode with PKCS #7 padding: the save files' cipher. Any 8 bytes are a key
// (weak keys included; parity bits are ignored), as in the runtime the files came from.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::Des {

constexpr size_t BlockSize = 8;

// Throws ArgumentException when the key or the initialisation vector is not 8 bytes.
std::vector<uint8_t> EncryptCbcPkcs7(std::span<const uint8_t> plain, std::span<const uint8_t> key8,
                                     std::span<const uint8_t> iv8);
// Also throws CryptographicException: "Length of the data to decrypt is invalid." for a length
// that is not a multiple of 8, "Padding is invalid and cannot be removed." for bad padding
// (an empty input has no padding at all).
std::vector<uint8_t> DecryptCbcPkcs7(std::span<const uint8_t> cipher, std::span<const uint8_t> key8,
                                     std::span<const uint8_t> iv8);

}  // namespace engine::Des
