/*
 * Wraps OpenSSL's one-shot calls and its AES context behind byte vectors and views. Both cipher
 * directions share RunAesCbc, which checks sizes before it touches the library. Unfit input throws
 * std::invalid_argument there and in FromBase64, while a failed library call that goes through
 * Check throws std::runtime_error.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Ovyn::Crypto {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The values are those that EVP_CipherInit_ex takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// The calls checked here return 1 for success; 0 or a negative number is a failure.
void Check(int result) {
    if (result != 1) throw std::runtime_error("The cipher library failed");
}

Bytes RunAesCbc(Direction direction, ByteView blocks, ByteView key, ByteView vector) {
    if (key.size() != kAesKeySize) throw std::invalid_argument("The cipher key must be 32 bytes long");
    if (vector.size() != kAesBlockSize) throw std::invalid_argument("The cipher vector must be 16 bytes long");
    if (blocks.size() % kAesBlockSize != 0) throw std::invalid_argument("The data is not made of whole cipher blocks");
    // No blocks in, no blocks out: the library is not called.
    if (blocks.empty()) return {};

    // Frees the context on each way out, also when a Check below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), vector.data(),
                            static_cast<int>(direction)));
    // With padding off, whole blocks all come out of the one update, so no final call is needed.
    // With it on, decryption would hold back the last block.
    Check(EVP_CIPHER_CTX_set_padding(context.get(), 0));

    // One block more than the input is the room that OpenSSL may ask of an update; the resize then
    // cuts it to what was written.
    Bytes result(blocks.size() + kAesBlockSize);
    int written = 0;
    Check(EVP_CipherUpdate(context.get(), result.data(), &written, blocks.data(), static_cast<int>(blocks.size())));
    result.resize(written);
    return result;
}

}  // namespace

// The view borrows the text, which must outlive it.
ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    Bytes key(size);
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                                 static_cast<int>(salt.size()), iterations, static_cast<int>(size), key.data()));
    return key;
}

Bytes EncryptAesCbc(ByteView blocks, ByteView key, ByteView vector) {
    return RunAesCbc(Direction::Encrypt, blocks, key, vector);
}

Bytes DecryptAesCbc(ByteView blocks, ByteView key, ByteView vector) {
    return RunAesCbc(Direction::Decrypt, blocks, key, vector);
}

std::array<std::uint8_t, 16> Md5(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return digest;
}

std::string ToBase64(ByteView bytes) {
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock adds.
    // Five bytes need 8 + 1; the returned length, 8, leaves the zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return AsText(text);
}

Bytes FromBase64(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find('='));
    const std::string_view padding = text.substr(digits.size());
    // Checked here because EVP_DecodeBlock itself lets some white space pass at the ends.
    const bool wellFormed = text.size() % 4 == 0 && digits.find_first_not_of(kBase64Alphabet) == digits.npos &&
                            (padding.empty() || padding == "=" || padding == "==");
    if (!wellFormed) throw std::invalid_argument("The text is not valid Base64");
    if (text.empty()) return {};

    Bytes bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder writes three bytes for every four characters and counts padding as zeros. "TWE="
    // gives three bytes, of which the last is cut.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace Ovyn::Crypto
