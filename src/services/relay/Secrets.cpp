/*
 * Creates random secrets, derives public ids from them by hashing, and checks PINs against a
 * salted hash.
 */
#include "services/relay/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace Ovyn::Relay {
namespace {

constexpr int kSecretBytes = 16;
constexpr std::size_t kUserIdBytes = 12;

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Returns 32 raw bytes, not hex text.
std::string Sha256(std::string input) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(BytesOf(input), input.size(), BytesOf(digest));
    return digest;
}

}  // namespace

std::string NewSecret() {
    std::string secret(kSecretBytes, '\0');
    // Without this check a failed call could leave the zero-filled string to pass as a secret.
    if (RAND_bytes(BytesOf(secret), kSecretBytes) != 1) throw std::runtime_error("No secure random numbers");
    return secret;
}

std::string UserIdOf(std::string_view secret) {
    std::string id;
    // Twelve bytes of the digest become 24 hex digits; the padding writes 10 as "0a".
    for (unsigned char byte : Sha256(std::string(secret)).substr(0, kUserIdBytes)) id += fmt::format("{:02x}", byte);
    return id;
}

// The salt is declared before the hash and so is ready when the hash is computed from it.
PinLock::PinLock(std::string_view pin) : salt(NewSecret()), hash(Sha256(salt + std::string(pin))) {}

bool PinLock::Admits(std::string_view pin) const {
    // Compares in constant time, so the duration does not tell how many bytes matched.
    return CRYPTO_memcmp(Sha256(salt + std::string(pin)).data(), hash.data(), hash.size()) == 0;
}

}  // namespace Ovyn::Relay
