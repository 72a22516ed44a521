/*
 * Encrypts and decrypts byte strings with single DES in CBC mode through nettle, whose CBC
 * functions take whole blocks, so the PKCS #7 padding is done here. Both directions check the key
 * and IV sizes, build a key schedule and run the blocks with a local copy of the IV. Encryption
 * pads before the cipher runs; decryption checks and strips the padding afterwards. No state
 * survives a call.
 */
#include "engine/cipher/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <array>

#include "engine/core/Errors.h"

namespace engine::Des {
namespace {

void CheckSizes(std::span<const uint8_t> key8, std::span<const uint8_t> iv8) {
    if (key8.size() != DES_KEY_SIZE) throw ArgumentException("Specified key is not a valid size for this algorithm.");
    if (iv8.size() != DES_BLOCK_SIZE) {
        throw ArgumentException("Specified initialization vector (IV) does not match the block size for this algorithm.");
    }
}

des_ctx MakeKey(std::span<const uint8_t> key8) {
    des_ctx context{};
    // Returns 0 for a weak key, yet the schedule is set all the same: such keys stay usable.
    static_cast<void>(des_set_key(&context, key8.data()));
    return context;
}

// Adapters with the exact signature nettle's CBC functions take.
void EncryptBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}
void DecryptBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

}  // namespace

std::vector<uint8_t> EncryptCbcPkcs7(std::span<const uint8_t> plain, std::span<const uint8_t> key8,
                                     std::span<const uint8_t> iv8) {
    // Must come before MakeKey and the IV copy: both trust the sizes, one reading the key through
    // a bare pointer, the other filling a fixed 8-byte array.
    CheckSizes(key8, iv8);
    const des_ctx context = MakeKey(key8);
    // PKCS #7 always pads: a whole block of 8s when the text is already a multiple of 8.
    const size_t padding = BlockSize - plain.size() % BlockSize;
    std::vector<uint8_t> buffer(plain.begin(), plain.end());
    // Each added byte holds the padding length, so 5 bytes of text gain three bytes of value 3.
    buffer.insert(buffer.end(), padding, static_cast<uint8_t>(padding));
    std::array<uint8_t, DES_BLOCK_SIZE> iv{};
    std::copy(iv8.begin(), iv8.end(), iv.begin());
    // The cipher works in place and overwrites the IV it is given, hence the copy above.
    cbc_encrypt(&context, EncryptBlocks, DES_BLOCK_SIZE, iv.data(), buffer.size(), buffer.data(), buffer.data());
    return buffer;
}

std::vector<uint8_t> DecryptCbcPkcs7(std::span<const uint8_t> cipher, std::span<const uint8_t> key8,
                                     std::span<const uint8_t> iv8) {
    CheckSizes(key8, iv8);
    if (cipher.size() % BlockSize != 0) throw CryptographicException("Length of the data to decrypt is invalid.");
    // Zero is a multiple of 8 and passes the check above, but buffer.back() below needs at least
    // one byte.
    if (cipher.empty()) throw CryptographicException("Padding is invalid and cannot be removed.");
    const des_ctx context = MakeKey(key8);
    std::vector<uint8_t> buffer(cipher.size());
    std::array<uint8_t, DES_BLOCK_SIZE> iv{};
    std::copy(iv8.begin(), iv8.end(), iv.begin());
    cbc_decrypt(&context, DecryptBlocks, DES_BLOCK_SIZE, iv.data(), cipher.size(), buffer.data(), cipher.data());

    const uint8_t padding = buffer.back();
    bool valid = padding >= 1 && padding <= BlockSize;
    // Runs only for a length of 1 to 8; the buffer holds at least 8 bytes, so the index cannot
    // drop below zero.
    for (size_t i = 0; valid && i < padding; ++i) valid = buffer[buffer.size() - 1 - i] == padding;
    if (!valid) throw CryptographicException("Padding is invalid and cannot be removed.");
    buffer.resize(buffer.size() - padding);
    return buffer;
}

}  // namespace engine::Des
