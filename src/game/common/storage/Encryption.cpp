/*
 * Enciphers text or bytes for storage and turns them back, and also hashes text and scrambles
 * numbers. Text is padded with zeros to whole blocks, enciphered and written as Base64; reading
 * takes the same steps backwards and then drops the zeros. The hashes and the number scrambling
 * use no key.
 */
#include "game/common/storage/Encryption.h"

#include "engine/core/Math.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Config.h"

namespace Ovyn::Encryption {
namespace {

using Crypto::AsBytes;
using Crypto::Bytes;
using Crypto::ByteView;

constexpr int kKeyIterations = 1000;
constexpr float kScrambleFactor = 8;
constexpr float kScrambleOffset = 7919;

// The salt as ASCII, the fixed vector and the zero padding are part of the stored format: profiles must stay readable.
Bytes Key() {
    // Read and derived anew on every call, so nothing here keeps a key.
    const Config::CipherKeys& keys = Config::Current().Cipher;
    return Crypto::DeriveKey(keys.HashKey, keys.SaltKey, kKeyIterations, Crypto::kAesKeySize);
}

Bytes EncryptBytes(ByteView plain) {
    // A length that already fills its blocks gets no padding: 16 bytes stay 16, 17 become 32 and
    // empty input stays empty.
    Bytes padded(plain.begin(), plain.end());
    while (padded.size() % Crypto::kAesBlockSize != 0) padded.push_back(0);
    return Crypto::EncryptAesCbc(padded, Key(), AsBytes(Config::Current().Cipher.VIKey));
}

Bytes DecryptBytes(ByteView cipher) {
    return Crypto::DecryptAesCbc(cipher, Key(), AsBytes(Config::Current().Cipher.VIKey));
}

Bytes AsUtf16(std::string_view text) {
    constexpr char32_t kFirstPaired = 0x10000;
    Bytes bytes;
    const auto addUnit = [&](char32_t unit) {
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    };
    for (const char32_t character : Utf8::Decode(text)) {
        if (character < kFirstPaired) {
            addUnit(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D; its low ten bits,
            // 0x200, give 0xDE00.
            addUnit(0xD800 + ((character - kFirstPaired) >> 10));
            addUnit(0xDC00 + (character & 0x3FF));
        }
    }
    return bytes;
}

int Truncated(float value) {
    return RoundToInt(std::trunc(value));
}

}  // namespace

std::string Encrypt(std::string_view plainText) {
    return Crypto::ToBase64(EncryptBytes(AsBytes(plainText)));
}

std::string Decrypt(std::string_view encryptedText) {
    // The length of the padding is not stored, so every zero byte at the end counts as padding.
    std::string text = Crypto::AsText(DecryptBytes(Crypto::FromBase64(encryptedText)));
    while (text.ends_with('\0')) text.pop_back();
    return text;
}

Task<std::string> EncryptAsync(std::string plainText) {
    co_return Encrypt(plainText);
}

Task<std::string> DecryptAsync(std::string encryptedText) {
    co_return Decrypt(encryptedText);
}

Task<Bytes> EncryptBytesAsync(Bytes plainBytes) {
    co_return EncryptBytes(plainBytes);
}

Task<Bytes> DecryptBytesAsync(Bytes cipherBytes) {
    co_return DecryptBytes(cipherBytes);
}

std::string GetHash(std::string_view raw) {
    return Crypto::ToBase64(Crypto::Md5(AsUtf16(raw)));
}

std::int32_t GetIntHash(std::string_view raw) {
    const auto digest = Crypto::Md5(AsUtf16(raw));
    // The bytes 01 02 00 00 give 513. A fourth byte of 0x80 or more makes the number negative.
    return digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
}

int EncryptInt(int value) {
    // 5 becomes 5 * 8 + 7919 = 7959, and DecryptInt takes (7959 - 7919) / 8 back to 5.
    return Truncated(static_cast<float>(value) * kScrambleFactor + kScrambleOffset);
}

int DecryptInt(int offseted) {
    return Truncated((static_cast<float>(offseted) - kScrambleOffset) / kScrambleFactor);
}

}  // namespace Ovyn::Encryption
