/*
 * Makes random values and one-way hashes with OpenSSL and returns them as lower-case hex text,
 * which can be stored and later compared with HashesMatch.
 */
#include "services/cloud/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fmt/format.h>

namespace Ovyn::Cloud {
namespace {

constexpr int kPasswordRounds = 100'000;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string Hex(std::span<const unsigned char> bytes) {
    // Two digits a byte, padded with a zero, so byte 10 gives 0a and a digest has 64 digits
    // whatever its value.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string RandomHex(int bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), bytes) != 1) throw std::runtime_error("The system gave no random bytes.");
    return Hex(random);
}

std::string HashToken(std::string_view token) {
    Digest digest;
    SHA256(Bytes(token), token.size(), digest.data());
    return Hex(digest);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    Digest digest;
    if (PKCS5_PBKDF2_HMAC(password.data(), password.size(), Bytes(salt), salt.size(), kPasswordRounds, EVP_sha256(),
                          digest.size(), digest.data()) != 1) {
        throw std::runtime_error("The password could not be hashed.");
    }
    return Hex(digest);
}

bool HashesMatch(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads equally many bytes from both, so the lengths must agree first; only the
    // bytes are compared in constant time.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Ovyn::Cloud
