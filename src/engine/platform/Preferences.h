#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store of everything the game remembers between runs. Reads come from memory. A write reaches the
/// file before it returns, whole or not at all; one that fails is logged, answers false and keeps the old value.
/// A key that is absent, or holds another kind of value, reads as the fallback.
namespace Ovyn::Preferences {

/// Loads the store from its file, creating it if need be; throws when that fails. Until then values live in memory.
void Open(const std::filesystem::path& file);

/// Releases the file and forgets what was read from it.
void Close();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool SetString(std::string_view key, std::string_view value);

bool Remove(std::string_view key);
bool RemoveAll();

}  // namespace Ovyn::Preferences
