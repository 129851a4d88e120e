#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Crypto.h"
#include "engine/scene/Task.h"

/// The cipher of saved data: AES-256-CBC under the three values of the settings' "Cipher", written as Base64.
namespace Ovyn::Encryption {

std::string Encrypt(std::string_view plainText);
/// Throws std::invalid_argument for text that is not Base64 of whole blocks. Other foreign text gives garbage.
std::string Decrypt(std::string_view encryptedText);

// The same results and errors, for callers that await them.
Task<std::string> EncryptAsync(std::string plainText);
Task<std::string> DecryptAsync(std::string encryptedText);
Task<Crypto::Bytes> EncryptBytesAsync(Crypto::Bytes plainBytes);
/// With the zero padding.
Task<Crypto::Bytes> DecryptBytesAsync(Crypto::Bytes cipherBytes);

/// The MD5 digest of the text as UTF-16LE: in Base64, or its first four bytes as a little-endian number.
std::string GetHash(std::string_view raw);
std::int32_t GetIntHash(std::string_view raw);

/// Hides a number from a casual look. It comes back exactly while the scrambled value stays below 2^24.
int EncryptInt(int value);
int DecryptInt(int offseted);

}  // namespace Ovyn::Encryption
