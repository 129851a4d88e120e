#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Cipher primitives and Base64. Input that a primitive cannot take is a std::invalid_argument.
namespace Ovyn::Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::size_t kAesBlockSize = 16;
constexpr std::size_t kAesKeySize = 32;

ByteView AsBytes(std::string_view text);
std::string AsText(ByteView bytes);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size);

/// AES-256 in CBC mode over whole blocks: padding is the caller's business.
Bytes EncryptAesCbc(ByteView blocks, ByteView key, ByteView vector);
Bytes DecryptAesCbc(ByteView blocks, ByteView key, ByteView vector);

std::array<std::uint8_t, 16> Md5(ByteView bytes);

/// The standard alphabet with "=" padding and no line breaks.
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

}  // namespace Ovyn::Crypto
