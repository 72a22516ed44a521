#include "engine/cipher/Des.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& text) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

Bytes Ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes FirstBlocks(const Bytes& bytes, size_t count) { return Bytes(bytes.begin(), bytes.begin() + 8 * count); }

const Bytes ZeroIv(8, 0);

// The CBC example of FIPS 81: three blocks; PKCS #7 then adds a fourth block of padding.
TEST(Des, CbcMatchesThePublishedExample) {
    const Bytes key = Hex("0123456789ABCDEF");
    const Bytes iv = Hex("1234567890ABCDEF");
    const Bytes plain = Ascii("Now is the time for all ");
    const Bytes cipher = engine::Des::EncryptCbcPkcs7(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(FirstBlocks(cipher, 3), Hex("E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6"));
    EXPECT_EQ(engine::Des::DecryptCbcPkcs7(cipher, key, iv), plain);
}

// Single-block ECB vectors (the classic NBS validation set and SP 800-17 tables): with a zero
// IV the first CBC block is the ECB block. Weak keys and keys with bad parity are among them.
TEST(Des, SingleBlocksMatchPublishedVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0000000000000000", "0000000000000000", "8CA64DE9C1B123A7"},  // weak key, bad parity
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "7359B2163E4EDC58"},  // weak key
        {"3000000000000000", "1000000000000001", "958E6E627A05557B"},
        {"1111111111111111", "1111111111111111", "F40379AB9E0EC533"},
        {"0123456789ABCDEF", "1111111111111111", "17668DFC7292532D"},
        {"1111111111111111", "0123456789ABCDEF", "8A5AE1F81AB8F2DD"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "ED39D950FA74BCC4"},
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        {"0101010101010101", "0000000000000000", "8CA64DE9C1B123A7"},  // same as the all-zero key: parity ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Bytes key = Hex(c.key);
        const Bytes plain = Hex(c.plain);
        const Bytes cipher = engine::Des::EncryptCbcPkcs7(plain, key, ZeroIv);
        ASSERT_EQ(cipher.size(), 16u);
        EXPECT_EQ(FirstBlocks(cipher, 1), Hex(c.cipher));
        EXPECT_EQ(engine::Des::DecryptCbcPkcs7(cipher, key, ZeroIv), plain);
    }
}

TEST(Des, PaddingAddsOneToEightBytesAndRoundTrips) {
    const Bytes key = Ascii("k3y!k3y!");
    const Bytes iv = Ascii("iv-bytes");
    for (size_t length = 0; length <= 17; ++length) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 37 + 1);
        const Bytes cipher = engine::Des::EncryptCbcPkcs7(plain, key, iv);
        EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(engine::Des::DecryptCbcPkcs7(cipher, key, iv), plain);
    }
}

// A text of whole blocks gets a whole extra block of 08s: the last cipher block must be the
// encryption of 08 x 8 chained on the block before it.
TEST(Des, WholeBlockTextGetsAFullPaddingBlock) {
    const Bytes key = Ascii("abcdefgh");
    const Bytes cipher = engine::Des::EncryptCbcPkcs7(Ascii("12345678"), key, key);
    ASSERT_EQ(cipher.size(), 16u);
    const Bytes firstBlock = FirstBlocks(cipher, 1);
    const Bytes padding = engine::Des::EncryptCbcPkcs7(Bytes(8, 0x08), key, firstBlock);
    EXPECT_EQ(Bytes(cipher.begin() + 8, cipher.end()), FirstBlocks(padding, 1));
}

// One cipher block that deciphers to a chosen last block: the first block of a longer text.
Bytes BlockDecipheringTo(const Bytes& plainBlock, const Bytes& key) {
    return FirstBlocks(engine::Des::EncryptCbcPkcs7(plainBlock, key, ZeroIv), 1);
}

TEST(Des, BadPaddingThrowsTheRuntimeMessage) {
    const Bytes key = Ascii("abcdefgh");
    const char* badLastBlocks[] = {
        "4142434445464700",  // 0 is no padding length
        "4142434445464709",  // longer than a block
        "41424344454603FF",  // a length far past the block
        "4142434445460203",  // claims 3, the bytes before say otherwise
        "0808080808080708",  // claims 8, one byte differs
    };
    for (const char* block : badLastBlocks) {
        SCOPED_TRACE(block);
        const Bytes cipher = BlockDecipheringTo(Hex(block), key);
        try {
            engine::Des::DecryptCbcPkcs7(cipher, key, ZeroIv);
            ADD_FAILURE() << "no exception";
        } catch (const engine::CryptographicException& e) {
            EXPECT_STREQ(e.what(), "Padding is invalid and cannot be removed.");
        }
    }
    // Well-formed endings are removed exactly.
    EXPECT_EQ(engine::Des::DecryptCbcPkcs7(BlockDecipheringTo(Hex("4142434445464701"), key), key, ZeroIv),
              Hex("41424344454647"));
    EXPECT_EQ(engine::Des::DecryptCbcPkcs7(BlockDecipheringTo(Hex("0808080808080808"), key), key, ZeroIv), Bytes{});
}

TEST(Des, LengthsAndSizesAreChecked) {
    const Bytes key = Ascii("abcdefgh");
    for (size_t length : {1u, 7u, 9u, 15u}) {
        SCOPED_TRACE(length);
        try {
            engine::Des::DecryptCbcPkcs7(Bytes(length, 0x41), key, key);
            ADD_FAILURE() << "no exception";
        } catch (const engine::CryptographicException& e) {
            EXPECT_STREQ(e.what(), "Length of the data to decrypt is invalid.");
        }
    }
    EXPECT_THROW(engine::Des::DecryptCbcPkcs7(Bytes{}, key, key), engine::CryptographicException);
    EXPECT_THROW(engine::Des::EncryptCbcPkcs7(key, Ascii("short"), key), engine::ArgumentException);
    EXPECT_THROW(engine::Des::EncryptCbcPkcs7(key, Ascii("too long!"), key), engine::ArgumentException);
    EXPECT_THROW(engine::Des::EncryptCbcPkcs7(key, key, Ascii("1234567")), engine::ArgumentException);
    EXPECT_THROW(engine::Des::DecryptCbcPkcs7(Bytes(8, 0), key, Bytes{}), engine::ArgumentException);
}

}  // namespace
